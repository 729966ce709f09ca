#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the built program into a temporary folder and checks what lands there.

Usage: check_install.py --build BUILD_DIR --version VERSION

Runs `cmake --install BUILD_DIR --prefix /usr` with DESTDIR set to a temporary folder, then
checks: the list of installed files; each icon's size; the desktop entry with
desktop-file-validate; the AppStream metadata with `appstreamcli validate --no-net`, its
release and launchable; the German and the English manual page with `man --warnings -l` (no
warning, every option that `hrd --help` names in German or English is in each, and both pages
list the same option entries in the same order); and that man picks the English page under an
English locale and the German one otherwise. Exits 0 when everything holds, 1 otherwise.
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]

failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def run(command, env=None):
    try:
        return subprocess.run(command, capture_output=True, text=True, env=env)
    except FileNotFoundError:
        return subprocess.CompletedProcess(
            command, 127, "", f"{command[0]} is not installed (scripts/install-deps.sh test)\n")


def expected_files(app_id):
    files = {
        "usr/bin/hrd",
        "usr/share/applications/hrd.desktop",
        f"usr/share/metainfo/{app_id}.metainfo.xml",
        "usr/share/man/man1/hrd.1.gz",
        "usr/share/man/en/man1/hrd.1.gz",
        "usr/share/doc/hrd/copyright",
        "usr/share/doc/hrd/changelog.gz",
    }
    files |= {f"usr/share/icons/hicolor/{n}x{n}/apps/hrd.png" for n in ICON_SIZES}
    return files


def installed_files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_icons(root):
    for n in ICON_SIZES:
        path = os.path.join(root, f"usr/share/icons/hicolor/{n}x{n}/apps/hrd.png")
        if os.path.exists(path) and png_size(path) != (n, n):
            fail(f"icon {n}x{n} is a picture of {png_size(path)}")


def check_desktop_entry(root):
    path = os.path.join(root, "usr/share/applications/hrd.desktop")
    result = run(["desktop-file-validate", path])
    # Hints are advice; errors and warnings are faults.
    faults = [line for line in (result.stdout + result.stderr).splitlines()
              if "error:" in line or "warning:" in line]
    if result.returncode != 0 or faults:
        fail("desktop-file-validate:\n" + result.stdout + result.stderr)
    # The keys of each group: the entry itself and its actions.
    groups = {}
    group = None
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            group = groups.setdefault(line[1:-1], {})
        elif "=" in line and not line.startswith("#") and group is not None:
            key, value = line.split("=", 1)
            group[key] = value
    entry = groups.get("Desktop Entry", {})
    for action in filter(None, entry.get("Actions", "").split(";")):
        command = groups.get(f"Desktop Action {action}", {}).get("Exec", "")
        if not command.startswith("hrd "):
            fail(f"desktop action {action} runs {command!r}, not hrd")
    if entry.get("Exec", "").strip() != "hrd":
        fail(f"desktop entry Exec is {entry.get('Exec')!r}, not hrd")
    if entry.get("Icon", "").strip() != "hrd":
        fail(f"desktop entry Icon is {entry.get('Icon')!r}, not the installed icon hrd")


def check_metainfo(root, path, version):
    result = run(["appstreamcli", "validate", "--no-net", path])
    if result.returncode != 0:
        fail("appstreamcli validate:\n" + result.stdout + result.stderr)
    component = ET.parse(path).getroot()
    app_id = component.findtext("id")
    if os.path.basename(path) != f"{app_id}.metainfo.xml":
        fail(f"metainfo file {os.path.basename(path)} is not named after its id {app_id}")
    releases = [r.get("version") for r in component.iter("release")]
    if not releases or releases[0] != version:
        fail(f"newest release in the metainfo is {releases[:1]}, not {version}")
    for launchable in component.iter("launchable"):
        if not os.path.exists(os.path.join(root, "usr/share/applications", launchable.text)):
            fail(f"launchable {launchable.text} is not installed")
    for lang in (None, "de"):
        for tag in ("name", "summary"):
            texts = [e for e in component.findall(tag)
                     if e.get("{http://www.w3.org/XML/1998/namespace}lang") == lang]
            if len(texts) != 1:
                fail(f"metainfo has {len(texts)} <{tag}> for language {lang or 'en'}")
    return app_id


def help_options(hrd):
    """The options that `hrd --help` lists, in German and in English: each help line that starts
    with one. The two languages must list the same options."""
    found = {}
    for language in ("de", "en"):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        result = run([hrd, "--language", language, "--help"], env=env)
        if result.returncode != 0:
            fail(f"installed hrd --language {language} --help exits with {result.returncode}: "
                 f"{result.stderr}")
        options = set()
        for line in result.stdout.splitlines():
            names = re.match(r"\s+((?:--?[A-Za-z][\w-]*(?:,\s*)?)+)", line)
            if names:
                options |= set(re.findall(r"--?[A-Za-z][\w-]*", names.group(1)))
        if "--help" not in options:
            fail(f"no options found in the {language} help text:\n{result.stdout}")
        found[language] = options
    if found["de"] != found["en"]:
        fail(f"the help texts list different options: only in German "
             f"{sorted(found['de'] - found['en'])}, only in English "
             f"{sorted(found['en'] - found['de'])}")
    return found["de"] | found["en"]


# The installed manual pages: where each lies, the heading of its options, and headings it must
# have besides.
MANUALS = [
    ("usr/share/man/man1/hrd.1.gz", "OPTIONEN", ("RÜCKGABEWERT", "KATALOGDATEI")),
    ("usr/share/man/en/man1/hrd.1.gz", "OPTIONS", ("EXIT STATUS", "CATALOGUE FILE")),
]


def check_manual(root, version, options, page, options_heading, headings):
    """Checks one manual page; returns its option entries in order, each the tuple of options
    the entry starts with."""
    path = os.path.join(root, page)
    if not os.path.exists(path):
        return []  # already reported with the installed files
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    result = run(["man", "--warnings", "-l", path], env=env)
    if result.returncode != 0 or result.stderr.strip():
        fail(f"man --warnings -l {page}:\n" + result.stderr)
    text = result.stdout
    # Under the options heading each entry starts with its options at the first indent.
    section = re.search(rf"^{options_heading}\n(.*?)^\S", text, re.M | re.S)
    entries = []
    for line in (section.group(1) if section else "").splitlines():
        entry = re.match(r" {7}(-\S.*)", line)
        if entry:
            entries.append(tuple(re.findall(r"(?<![\w-])--?[A-Za-z][\w-]*", entry.group(1))))
    documented = {option for entry in entries for option in entry}
    for option in sorted(options - documented):
        fail(f"{page}: the section {options_heading} does not document {option}")
    if f"hrd {version}" not in text:
        fail(f"{page} does not name version {version}")
    for heading in headings:
        if not re.search(rf"^{heading}$", text, re.M):
            fail(f"{page} has no section {heading}")
    return entries


def check_manuals_agree(entries):
    """The translated page lists the same option entries as the German one, in the same order."""
    (german_page, german), (english_page, english) = entries
    for number, (de, en) in enumerate(zip(german, english), 1):
        if de != en:
            fail(f"option entry {number}: {german_page} has {' '.join(de)}, "
                 f"{english_page} has {' '.join(en)}")
            return
    if len(german) != len(english):
        fail(f"{german_page} has {len(german)} option entries, {english_page} {len(english)}")


# Which page man shows for `man -L LOCALE hrd`, told by its options heading: English under an
# English locale, German, the program's source language, under German, C and POSIX.
MAN_LOCALES = [
    ("en_US.UTF-8", "OPTIONS"),
    ("en_GB", "OPTIONS"),
    ("en", "OPTIONS"),
    ("de_DE.UTF-8", "OPTIONEN"),
    ("de", "OPTIONEN"),
    ("C", "OPTIONEN"),
    ("POSIX", "OPTIONEN"),
]


def check_manual_language(root):
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("MAN", "LC_", "LANG"))}
    env.update(MANPATH=os.path.join(root, "usr/share/man"), MANWIDTH="80", LC_ALL="C.UTF-8")
    for locale, heading in MAN_LOCALES:
        result = run(["man", "-L", locale, "hrd"], env=env)
        shown = re.findall(r"^(OPTIONEN|OPTIONS)$", result.stdout, re.M)
        if result.returncode != 0 or shown != [heading]:
            fail(f"man -L {locale} hrd shows {shown or 'no page'} instead of the page with "
                 f"{heading}:\n{result.stderr}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="hrd-install-") as root:
        env = dict(os.environ, DESTDIR=root)
        result = run(["cmake", "--install", args.build, "--prefix", "/usr"], env=env)
        if result.returncode != 0:
            fail("cmake --install:\n" + result.stdout + result.stderr)
            return 1

        found = installed_files(root)
        metainfo = [f for f in found if f.startswith("usr/share/metainfo/")]
        app_id = None
        if len(metainfo) == 1:
            app_id = check_metainfo(root, os.path.join(root, metainfo[0]), args.version)
        else:
            fail(f"expected one AppStream file, found {sorted(metainfo)}")
        expected = expected_files(app_id)
        for f in sorted(expected - found):
            fail(f"not installed: {f}")
        for f in sorted(found - expected):
            fail(f"installed but not expected: {f}")

        check_icons(root)
        check_desktop_entry(root)
        options = help_options(os.path.join(root, "usr/bin/hrd"))
        entries = [(page, check_manual(root, args.version, options, page, heading, headings))
                   for page, heading, headings in MANUALS]
        check_manuals_agree(entries)
        check_manual_language(root)

    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    print("installed tree checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
