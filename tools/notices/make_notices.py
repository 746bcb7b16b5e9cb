#!/usr/bin/env python3
"""Writes THIRD_PARTY_NOTICES: every library and font a build of the game contains, each with
the licence text of the package it comes from, so the notices follow what is really linked.

  make_notices.py --output FILE [--binary EXE]... [--header-package PKG]... [--font FILE]...
                  [--web-sources DIR]

  --binary EXE          the shared libraries EXE loads (ldd), each traced to its Debian package
                        (dpkg -S) and that package's /usr/share/doc/PKG/copyright
  --header-package PKG  a header-only library compiled in (e.g. libcli11-dev), from its package
  --font FILE           a font file shipped with the game, from the package that installed it
  --web-sources DIR     the browser build's libraries: each unpacked Debian source package
                        DIR/NAME-VERSION/ with its debian/copyright (build-web/src)

The desktop build (CMake, at build time) runs it with --binary build/dressup, the header-only
libraries and the fonts; the browser build with the same fonts and headers and
--web-sources build-web/src, e.g.

  tools/notices/make_notices.py --output build-web/site/THIRD_PARTY_NOTICES \
      --web-sources build-web/src --header-package libsimde-dev \
      --font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

The C and C++ runtime (libc, libm, libstdc++, libgcc_s, the dynamic loader...) is part of the
system, not of the game, and is left out. The output is sorted, so the same inputs give the
same bytes. Exits 1, naming what is missing, when a library cannot be traced to a licence.
"""
import argparse
import os
import re
import subprocess
import sys

SYSTEM_LIBRARIES = re.compile(r"^(libc|libm|libstdc\+\+|libgcc_s|ld-linux[-\w]*|linux-vdso|linux-gate|libpthread|libdl|librt)\.so")
RULE = "=" * 78


class Missing(Exception):
    pass


def linked_libraries(binary):
    """(soname, path) of every shared library the binary loads, the system runtime left out."""
    out = subprocess.run(["ldd", binary], check=True, capture_output=True, text=True).stdout
    libs = []
    for line in out.splitlines():
        m = re.match(r"\s*(\S+)\s+=>\s+(\S+)", line)
        if not m:
            continue  # the vdso and the loader itself have no "=>"
        soname, path = m.groups()
        if path == "not":
            raise Missing(f"{binary}: {soname} is not found by the loader")
        if not SYSTEM_LIBRARIES.match(soname):
            libs.append((soname, path))
    return libs


def package_of(path):
    """The installed Debian package that owns a file (merged /usr: either spelling of it)."""
    real = os.path.realpath(path)
    candidates = [path, real]
    for p in list(candidates):
        if p.startswith("/usr/"):
            candidates.append(p[4:])
        else:
            candidates.append("/usr" + p)
    for p in dict.fromkeys(candidates):
        r = subprocess.run(["dpkg-query", "-S", p], capture_output=True, text=True)
        if r.returncode == 0:
            # "libpng16-16:amd64: /usr/lib/..." (several owners: the first)
            return r.stdout.splitlines()[0].split(":")[0].split(",")[0].strip()
    raise Missing(f"{path}: no installed package owns it")


def package_version(pkg):
    r = subprocess.run(["dpkg-query", "-W", "-f=${Version}", pkg], capture_output=True, text=True)
    if r.returncode != 0 or not r.stdout:
        raise Missing(f"package {pkg} is not installed")
    return r.stdout


def read_licence(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().rstrip() + "\n"
    except OSError as e:
        raise Missing(f"{path}: {e.strerror}")


def desktop_sections(binaries, header_packages, fonts):
    """{package: (version, [what it provides], licence text)} from the installed packages."""
    provided = {}
    for binary in binaries:
        for soname, path in linked_libraries(binary):
            provided.setdefault(package_of(path), set()).add(soname)
    for pkg in header_packages:
        provided.setdefault(pkg, set()).add("headers compiled into the game")
    for font in fonts:
        provided.setdefault(package_of(font), set()).add(os.path.basename(font))
    return {pkg: (package_version(pkg), sorted(items), read_licence(f"/usr/share/doc/{pkg}/copyright"))
            for pkg, items in provided.items()}


def web_sections(folder):
    """{source package: (version, [what], licence text)} from unpacked source packages."""
    sections = {}
    for name in sorted(os.listdir(folder)):
        copyright_file = os.path.join(folder, name, "debian", "copyright")
        if not os.path.isfile(copyright_file):
            continue
        m = re.match(r"^(.+?)-(\d[^-]*)$", name)
        pkg, version = m.groups() if m else (name, "")
        sections[pkg] = (version, ["compiled into the browser build"], read_licence(copyright_file))
    if not sections:
        raise Missing(f"{folder}: no unpacked source package with a debian/copyright")
    return sections


def render(sections):
    out = ["Third-party notices for Dress-up Show",
           "",
           "The game contains the libraries and fonts below. Each section names the package it",
           "comes from and what of it the game uses, followed by that package's copyright and",
           "licence text as its Debian package gives it.",
           ""]
    for pkg in sorted(sections):
        version, items, text = sections[pkg]
        out += [RULE, f"{pkg} {version}".rstrip()]
        out += [f"  {item}" for item in items]
        out += [RULE, "", text]
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--output", required=True, metavar="FILE", help="the notices file to write")
    ap.add_argument("--binary", action="append", default=[], metavar="EXE", help="an executable whose libraries are listed")
    ap.add_argument("--header-package", action="append", default=[], metavar="PKG",
                    help="the Debian package of a header-only library compiled in")
    ap.add_argument("--font", action="append", default=[], metavar="FILE", help="a font file shipped with the game")
    ap.add_argument("--web-sources", metavar="DIR", help="the browser build's unpacked Debian source packages")
    args = ap.parse_args()
    try:
        sections = desktop_sections(args.binary, args.header_package, args.font)
        if args.web_sources:
            for pkg, section in web_sections(args.web_sources).items():
                # A library in both builds keeps its installed package's section, plus the note.
                if pkg in sections:
                    version, items, text = sections[pkg]
                    sections[pkg] = (version, items + section[1], text)
                else:
                    sections[pkg] = section
    except (Missing, subprocess.CalledProcessError, FileNotFoundError) as e:
        print(f"make_notices: {e}", file=sys.stderr)
        return 1
    tmp = args.output + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(render(sections))
    os.replace(tmp, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
