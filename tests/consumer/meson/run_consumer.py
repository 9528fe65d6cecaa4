#!/usr/bin/env python3
"""A user's build against the library built by Meson, in one of two ways:

  install:    installs the build into a staging folder, checks what it holds,
              and builds the user's class with what pkg-config says of it;
  subproject: a user's project (tests/consumer/meson) that takes the library
              from a wrap: the source tree, packed as a release would be,
              into the wrap's package cache, so that nothing is downloaded.
"""

import argparse
import hashlib
import os
import shlex
import shutil
import subprocess
import sys
import tarfile
from pathlib import Path

CONSUMER = Path(__file__).resolve().parent
USER_CLASS = CONSUMER.parent / "user_class.cpp"
STRICT = ["-Wall", "-Wextra", "-Wpedantic", "-Wshadow", "-Wconversion", "-Wsign-conversion",
          "-Wold-style-cast", "-Werror"]


def run(*command, **options):
    print("+", shlex.join(str(part) for part in command), flush=True)
    subprocess.run([str(part) for part in command], check=True, **options)


def installed(args, work):
    stage = work / "stage"
    shutil.rmtree(stage, ignore_errors=True)
    run("meson", "install", "-C", args.build_dir, "--no-rebuild", "--quiet", "--destdir", stage)
    prefixes = [path for path in stage.rglob("valdoran.pc")]
    if len(prefixes) != 1:
        sys.exit(f"expected one valdoran.pc in the install, found {prefixes}")
    prefix = prefixes[0].parent.parent.parent  # <prefix>/share/pkgconfig/valdoran.pc
    expected = ["include/valdoran/properties.hpp", "include/valdoran/embedded_macros.hpp",
                "include/valdoran/detail/readable.hpp", "include/valdoran/fmt.hpp",
                "share/pkgconfig/valdoran.pc",
                "share/valdoran-properties/gdb/valdoran_printers.py",
                "share/doc/valdoran-properties/copyright", "bin/property-demo",
                "share/man/man1/property-demo.1"]
    missing = [name for name in expected if not (prefix / name).exists()]
    if missing:
        sys.exit(f"missing from the install under {prefix}: {missing}")
    environment = dict(os.environ, PKG_CONFIG_PATH=str(prefix / "share" / "pkgconfig"))
    cflags = subprocess.run(["pkg-config", "--cflags", "valdoran"], env=environment, check=True,
                            capture_output=True, text=True).stdout.split()
    # Found with -I from the staged tree: the .pc file finds its headers from
    # its own place, wherever the tree lies.
    if cflags != [f"-I{prefix}/share/pkgconfig/../../include"]:
        sys.exit(f"pkg-config --cflags valdoran gives {cflags}")
    program = work / "pkg_config_consumer"
    run(*shlex.split(args.cxx), "-std=c++17", *STRICT, *cflags, USER_CLASS, "-o", program)
    run(program)


def subproject(args, work):
    project = work / "subproject"
    shutil.rmtree(project, ignore_errors=True)
    (project / "subprojects" / "packagecache").mkdir(parents=True)
    shutil.copy(CONSUMER / "meson.build", project)
    shutil.copy(USER_CLASS, project)

    # The tracked tree as an archive, left of builds and of git's own files.
    source = Path(args.source_dir)
    name = "valdoran-2.0.0"
    archive = project / "subprojects" / "packagecache" / f"{name}.tar.gz"

    def kept(info):
        top = Path(info.name).parts[1:2]
        return None if top and (top[0] == ".git" or top[0].startswith("build")) else info

    with tarfile.open(archive, "w:gz") as tar:
        tar.add(source, arcname=name, filter=kept)
    digest = hashlib.sha256(archive.read_bytes()).hexdigest()
    # The URL is never fetched: the archive is in the package cache.
    (project / "subprojects" / "valdoran.wrap").write_text(f"""[wrap-file]
directory = {name}
source_url = https://valdoran.invalid/{name}.tar.gz
source_filename = {name}.tar.gz
source_hash = {digest}

[provide]
valdoran = valdoran_dep
""")
    build = project / "build"
    environment = dict(os.environ, CXX=args.cxx)
    run("meson", "setup", build, project, "--force-fallback-for=valdoran", env=environment)
    run("meson", "compile", "-C", build)
    run("meson", "test", "-C", build, "--print-errorlogs")
    if not (project / "subprojects" / name / "meson.build").exists():
        sys.exit("the library was not taken from its wrap")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--cxx", required=True, help="the compiler command of the build")
    parser.add_argument("mode", choices=["install", "subproject"])
    args = parser.parse_args()
    work = Path(args.work_dir)
    work.mkdir(parents=True, exist_ok=True)
    {"install": installed, "subproject": subproject}[args.mode](args, work)


if __name__ == "__main__":
    main()
