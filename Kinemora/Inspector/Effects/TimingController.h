#pragma once
// The timing the effects dialog edits: where in each clip its effects apply (the timing style), the
// start and end as fractions of a clip (0 to 1), and the units each of the start, end and duration is
// shown in. The rules of typed entries keep the start at least `gap` before the end.
// Thread contract: a value; one thread at a time.
struct TimingController {
    enum Style { BeginningOfClip = 0, EndOfClip = 1, EntireClip = 2, MiddleOfClip = 3 };
    enum Units { Seconds = 0, Percent = 1 };

    int style = EntireClip;
    float start = 0.0f;
    float end = 1.0f;
    int startUnits = Seconds;
    int endUnits = Seconds;
    int durationUnits = Seconds;

    float duration() const { return end - start; }
    // The effects that sit at the end of the clip keep the end; otherwise the end moves, and past the
    // clip the start moves back.
    void setDuration(float length);
    // The fractions of a newly chosen style: the whole clip, or the length kept at the beginning or end.
    void applyStyle(int newStyle);
    // Typed entries, as fractions of the clip.
    void enterStart(float fraction, float gap);
    void enterEnd(float fraction, float gap);
    void enterDuration(float fraction, float gap);
};
