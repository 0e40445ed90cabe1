#!/usr/bin/env bash
# A stand-in for the render tool in the render controller's tests. It records its arguments, for every
# hexadecimal path argument the decoded path and the first element below the archive's root, and every
# line it reads, in $FAKE_RENDER_RECORD; then it plays the part named by $FAKE_RENDER_PART.
record=${FAKE_RENDER_RECORD:?}
echo "pid $$" >>"$record"
decode() { printf "$(printf '%s' "$1" | sed 's/../\\x&/g')"; }
previous=
for argument in "$@"; do
    echo "argument $argument" >>"$record"
    case "$previous" in
    --*-encoded-utf8)
        path=$(decode "$argument")
        echo "path $previous $path" >>"$record"
        if [ -f "$path" ]; then
            echo "archive $previous $(sed -n 2p "$path" | sed 's/^ *<\([a-z]*\).*/\1/')" >>"$record"
        fi
        ;;
    esac
    previous=$argument
done
say() { printf '%s\n' "$1" >&2; }
answer() {
    IFS= read -r line || line="(end of input)"
    echo "read $line" >>"$record"
}
case "$FAKE_RENDER_PART" in
success)
    say "PLUG-IN DIRECTORY \"/somewhere\""
    printf 'Progress 250\r\n' >&2
    say "Progress 1000"
    say ""
    say "Progress 1500"
    say "Success"
    answer
    ;;
error-*)
    say "Progress 0"
    say "Error ${FAKE_RENDER_PART#error-}"
    answer
    ;;
exception)
    say "Exception Renderer::render / boom in the writer"
    answer
    ;;
frame-exception)
    # A failed frame is no closing line: the next line read is the cancel.
    say "Exception Renderer::imageForTimeInterval / a frame failed"
    say "Progress 500"
    answer
    say "Error 1"
    answer
    ;;
cancel)
    say "Progress 0"
    answer
    say "Error 1"
    answer
    ;;
crash)
    say "Success"
    answer
    kill -SEGV $$
    ;;
silent)
    # Ends well without its result line.
    say "Progress 500"
    ;;
configuration)
    echo "No model"
    exit 1
    ;;
hang)
    say "Progress 0"
    while :; do sleep 1; done
    ;;
esac
exit 0
