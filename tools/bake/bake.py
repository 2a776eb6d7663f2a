"""Bakes assets/ and the glyphs that the game names into one folder with a manifest. See docs/art.md."""

import argparse
import concurrent.futures
import hashlib
import json
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import drawings
import sounds

SPRITE_FOLDERS = "glyph enemies hero hats companions items potions scrolls talismans held bracelets levels town ui"
SPRITE_NAME = re.compile(r'"((?:%s)/[\w-]+)"' % "|".join(SPRITE_FOLDERS.split()))
CACHE_SECONDS = 14 * 24 * 3600


def named_sprites(root):
    """Every sprite name in the catalogues and the code, with a file that uses it."""
    files = [*root.glob("content/**/*.json"), *root.glob("src/**/*.cpp"), *root.glob("src/**/*.h")]
    return {name: file.relative_to(root) for file in files for name in SPRITE_NAME.findall(file.read_text("utf-8"))}


def list_jobs(options, named):
    """Each job is a function, a name and whatever else decides its result. The slowest come first."""
    assets = options.root / "assets"
    for file in sorted(assets.glob("music/*.abc")):
        yield sounds.bake_music, file.stem, file.read_text("utf-8"), options.sound_font
    filters = (assets / "art/_filters.svg").read_text("utf-8")
    for file in sorted(assets.glob("art/**/[!_]*.svg"), key=lambda file: -file.stat().st_size):
        name = file.relative_to(assets / "art").with_suffix("").as_posix()
        yield drawings.bake_drawing, name, file.read_text("utf-8"), filters
    for file in sorted(assets.glob("sounds/*.sox")):
        yield sounds.bake_sound, file.stem, file.read_text("utf-8")
    icons = json.loads(options.icons.read_text("utf-8"))
    for name in sorted(named):
        if name.startswith("glyph/") and (icon := icons["icons"].get(name.removeprefix("glyph/"))):
            yield drawings.bake_glyph, name, icon["body"], icons["width"]


def cache_folder(cache, job):
    function, *inputs = job
    recipe = Path(sys.modules[function.__module__].__file__).read_bytes()
    return cache / hashlib.sha256(recipe + repr(inputs).encode()).hexdigest()[:32]


def run_job(folder, job):
    """Fills the job's cache folder, whole or not at all. Gives what went wrong, if anything."""
    function, name, *inputs = job
    scratch = Path(tempfile.mkdtemp(dir=folder.parent))
    try:
        (scratch / "entry.json").write_text(json.dumps(function(scratch, name, *inputs)))
        scratch.rename(folder)
    except subprocess.CalledProcessError as error:
        return f"{name}: {error.cmd[0]}: {error.stderr.decode(errors='replace').strip()}"
    except (OSError, ValueError, SyntaxError) as error:
        return None if folder.exists() else f"{name}: {error}"  # Another build may have been quicker.
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return None


def mirror(files, out):
    """Makes `out` hold exactly these files, and copies only those that changed."""
    for old in [file for file in out.rglob("*") if file.is_file()]:
        if old.relative_to(out) not in files and old.name != "manifest.json":
            old.unlink()
    for name, source in files.items():
        copy = out / name
        if not copy.exists() or copy.stat().st_mtime_ns != source.stat().st_mtime_ns:
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, copy)


def prune(cache):
    for folder in cache.iterdir():
        try:
            if time.time() - folder.stat().st_mtime > CACHE_SECONDS:
                shutil.rmtree(folder)
        except FileNotFoundError:
            pass  # Another build took it away.


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("--root", "--out", "--cache", "--icons"):
        parser.add_argument(name, type=Path, required=True)
    parser.add_argument("--sound-font", required=True)
    parser.add_argument("--fonts", type=Path, nargs="*", default=[])
    return parser.parse_args()


def main():
    options = parse_options()
    options.cache.mkdir(parents=True, exist_ok=True)
    options.out.mkdir(parents=True, exist_ok=True)
    named = named_sprites(options.root)
    jobs = {cache_folder(options.cache, job): job for job in list_jobs(options, named)}
    stale = {folder: job for folder, job in jobs.items() if not folder.exists()}
    with concurrent.futures.ProcessPoolExecutor() as pool:
        errors = [error for error in pool.map(run_job, stale.keys(), stale.values()) if error]

    manifest, files = {}, {Path("fonts") / font.name: font for font in options.fonts}
    for folder, (_, name, *_) in jobs.items():
        if not folder.exists():
            continue
        folder.touch()
        files.update({file.relative_to(folder): file for file in folder.glob("*/**/*") if file.is_file()})
        if entry := json.loads((folder / "entry.json").read_text()):
            manifest[name] = entry
    mirror(files, options.out)
    (options.out / "manifest.json").write_text(json.dumps(manifest, sort_keys=True, separators=(",", ":")))
    prune(options.cache)

    errors += [f"{file}: no source for {name}" for name, file in sorted(named.items()) if name not in manifest]
    for error in errors:
        print(f"bake: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
