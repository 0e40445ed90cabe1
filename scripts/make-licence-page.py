#!/usr/bin/env python3
"""Writes the about box's licence page: the copyright notices of the Debian packages behind the libraries
the programs link, each HTML-escaped under a table of contents.

The packages are found with dpkg from the -dev entries of packages.txt and the -dev packages they depend on:
the package of each shared library a -dev package links to, and the packages of every library those load in
turn (ldd); a listed -dev package without shared libraries (headers compiled into the programs) gives its own
notice.

Usage: make-licence-page.py <packages.txt> <output page>"""
import glob
import html
import os
import re
import subprocess
import sys

LIBRARY_FOLDERS = ("/lib/", "/usr/lib/")


def run(command, partial=False):
    """The command's output; with partial, also when it failed for some of its arguments. Without the tool
    (a system without dpkg) nothing: the page then lists no package."""
    try:
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    except OSError:
        return ""
    return result.stdout if result.returncode == 0 or partial else ""


def dev_packages(packages_file):
    with open(packages_file, encoding="utf-8") as listed:
        names = [line.split("#")[0].strip() for line in listed]
    return [name for name in names if name.endswith("-dev")]


def installed(package):
    return run(["dpkg-query", "-W", "-f=${db:Status-Status}", package]).strip() == "installed"


def development_closure(listed):
    """The installed -dev packages the listed ones are or depend on: a metapackage (libboost-thread-dev)
    brings the versioned package with the libraries, a toolkit's package the development packages of the
    libraries its build files link (libGL, libOpenGL)."""
    seen = set()
    pending = [package for package in listed if installed(package)]
    while pending:
        package = pending.pop()
        if package in seen:
            continue
        seen.add(package)
        depends = run(["dpkg-query", "-W", "-f=${Depends},${Pre-Depends}", package])
        for alternatives in depends.split(","):
            for alternative in alternatives.split("|"):
                name = alternative.strip().split(" ")[0].split(":")[0]
                if name.endswith("-dev") and name not in seen and installed(name):
                    pending.append(name)
    return sorted(seen)


def shared_libraries(package):
    """The real files of the shared libraries the package's development links name."""
    found = []
    for path in run(["dpkg", "-L", package]).splitlines():
        if path.startswith(LIBRARY_FOLDERS) and re.search(r"\.so(\.[0-9.]+)?$", path) and os.path.exists(path):
            found.append(os.path.realpath(path))
    return sorted(set(found))


def loaded_libraries(library):
    """Every library the dynamic loader maps for this one, itself first."""
    found = [library]
    for line in run(["ldd", library]).splitlines():
        match = re.search(r"=> (/\S+)", line) or re.match(r"\s*(/\S+)", line)
        if match:
            found.append(os.path.realpath(match.group(1)))
    return found


def owners(paths):
    """The packages that installed the files, asked at once under the path the loader found and under the
    other spelling of a merged /usr (dpkg knows each file under the one its package installed)."""
    spellings = {}
    for path in paths:
        other = path[len("/usr"):] if path.startswith("/usr/lib/") else "/usr" + path
        spellings[path] = path
        spellings[other] = path
    found = set()
    for line in run(["dpkg", "-S"] + sorted(spellings), partial=True).splitlines():
        package, _, owned = line.partition(": ")
        if owned.strip() in spellings and not package.startswith("diversion by"):
            found.add(package.split(":")[0])
    return found


def notice_packages(packages_file):
    packages = set()
    libraries = set()
    listed = dev_packages(packages_file)
    for package in development_closure(listed):
        own = shared_libraries(package)
        if not own and package in listed:
            packages.add(package)
        for library in own:
            libraries.update(loaded_libraries(library))
    if libraries:
        packages.update(owners(libraries))
    return sorted(packages)


def copyright_text(package):
    for path in ["/usr/share/doc/%s/copyright" % package] + glob.glob("/usr/share/doc/%s*/copyright" % package):
        if os.path.isfile(path):
            with open(path, encoding="utf-8", errors="replace") as text:
                return text.read()
    return None


def page(packages):
    """Packages built from one source share their notice: it is written once, under all their names."""
    sections = {}
    for package in packages:
        text = copyright_text(package)
        if text is not None:
            sections.setdefault(text, []).append(package)
    anchors = {text: "notice-%d" % number for number, text in enumerate(sections, 1)}
    parts = ["<html><head><meta charset=\"utf-8\"><title>Licenses</title></head><body>",
             "<h2>Licenses of the libraries this build uses</h2>",
             "<p>The notices of the Debian packages whose libraries the programs link.</p>", "<ul>"]
    for package in packages:
        for text, names in sections.items():
            if package in names:
                parts.append("<li><a href=\"#%s\">%s</a></li>" % (anchors[text], html.escape(package)))
    parts.append("</ul>")
    for text, names in sections.items():
        parts.append("<h3><a name=\"%s\"></a>%s</h3>" % (anchors[text], html.escape(", ".join(names))))
        parts.append("<pre>%s</pre>" % html.escape(text))
    parts.append("</body></html>")
    return "\n".join(parts) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text = page(notice_packages(sys.argv[1]))
    with open(sys.argv[2] + ".new", "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(sys.argv[2] + ".new", sys.argv[2])


if __name__ == "__main__":
    main()
