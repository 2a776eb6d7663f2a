#!/usr/bin/env python3
"""Measures launch, memory and waiting from outside, on a virtual display of its own. See docs/performance.md."""

import argparse
import contextlib
import json
import mmap
import os
import statistics
import struct
import subprocess
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 540, 960
SETTLE_SECONDS = 3
POLL_SECONDS = 0.001
LONGEST_LAUNCH_SECONDS = 30
# What each way of drawing is asked for with. By default the game chooses; named, Mesa's software OpenGL stands in
# for a graphics card.
ENVIRONMENTS = {
    "default": {},
    "software": {"SDL_RENDER_DRIVER": "software"},
    "opengl": {"SDL_RENDER_DRIVER": "opengl", "LIBGL_ALWAYS_SOFTWARE": "1"},
}


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def display(folder):
    """Gives a function that tells whether anything shows in the middle of the screen."""
    screen = f"{WIDTH}x{HEIGHT}x24"
    with running("Xvfb", "-displayfd", "1", "-screen", "0", screen, "-fbdir", folder, "-noreset", "-nocursor") as server:
        os.environ.update(DISPLAY=":" + server.stdout.readline().decode().strip(), SDL_VIDEODRIVER="x11")
        os.environ["SDL_AUDIODRIVER"] = "dummy"  # Decodes and mixes, for nobody.
        with open(Path(folder) / "Xvfb_screen0", "rb") as file:
            dump = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        middle = len(dump) - 4 * WIDTH * HEIGHT // 2 + 2 * WIDTH
        yield lambda: struct.unpack_from("<I", dump, middle)[0] & 0xFFFFFF != 0


def wait_until(condition):
    deadline = time.monotonic() + LONGEST_LAUNCH_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("the screen did not change")
        time.sleep(POLL_SECONDS)


def launch_seconds(command, painted):
    wait_until(lambda: not painted())
    start = time.perf_counter()
    with running(*command):
        wait_until(painted)
        return time.perf_counter() - start


def peak_mib(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return round(int(status.split("VmHWM:")[1].split()[0]) / 1024, 1)


def cpu_seconds(process, main_thread_only=False):
    """With a graphics card driven by Mesa's software OpenGL, the other threads are the card's."""
    tasks = Path(f"/proc/{process.pid}/task")
    threads = [tasks / str(process.pid)] if main_thread_only else tasks.iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


def measure_waiting(process, seconds):
    time.sleep(SETTLE_SECONDS)
    before = cpu_seconds(process), cpu_seconds(process, True)
    time.sleep(seconds)
    after = cpu_seconds(process), cpu_seconds(process, True)
    percents = [round(100 * (late - early) / seconds, 2) for early, late in zip(before, after)]
    return {
        "cpu_percent": percents[0],
        "main_thread_percent": percents[1],
        "peak_mib": peak_mib(process),
        "threads": len(list(Path(f"/proc/{process.pid}/task").iterdir())),
    }


def hide_window():
    """Unmapping is what a window manager does to minimise."""
    subprocess.run(["xdotool", "search", "--name", "Ninefold", "windowunmap"], check=True)


def measure(options, data, painted):
    size = f"{WIDTH}x{HEIGHT}"
    empty = [options.bin / "empty-window", size]
    game = [options.bin / "ninefold", "--data-dir", data, "--window", size]
    launches = [(launch_seconds(empty, painted), launch_seconds(game, painted)) for _ in range(options.launches)]
    for name, seconds in zip(("empty window", "game"), zip(*launches)):
        yield f"launch, {name}", {"median_s": round(statistics.median(seconds), 3), "worst_s": round(max(seconds), 3)}

    with running(*empty) as process:
        yield "empty window", measure_waiting(process, 1)
    with running(*game) as process:
        yield "town", measure_waiting(process, options.seconds)
        hide_window()
        yield "minimised", measure_waiting(process, options.seconds)
    for stop, name in (("turn", "hero's turn in the busiest fight"), ("map", "map after that fight")):
        with running(options.bin / "staged-game", stop, data, size) as process:
            if not process.stdout.readline():
                raise RuntimeError(f"staged-game {stop} failed")
            yield name, measure_waiting(process, options.seconds)


def main():
    global WIDTH, HEIGHT  # pylint: disable=global-statement
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin", type=Path, default=Path(__file__).parents[2] / "build/release/bin")
    parser.add_argument("--launches", type=int, default=15)
    parser.add_argument("--seconds", type=float, default=8, help="for which each wait is watched")
    parser.add_argument(
        "--drivers",
        default=",".join(ENVIRONMENTS),
        help="which of " + ", ".join(ENVIRONMENTS) + " to measure in turn, with commas between",
    )
    parser.add_argument("--software", action="store_true", help="only the canvas: the same as --drivers software")
    parser.add_argument("--window", default=f"{WIDTH}x{HEIGHT}", help="the size of every window, WIDTHxHEIGHT")
    options = parser.parse_args()
    drivers = ["software"] if options.software else options.drivers.split(",")
    WIDTH, HEIGHT = map(int, options.window.split("x"))
    for driver in drivers:
        for name in ("SDL_RENDER_DRIVER", "LIBGL_ALWAYS_SOFTWARE"):
            os.environ.pop(name, None)
        os.environ.update(ENVIRONMENTS[driver])
        # Each in a fresh data directory, as a new player's.
        with tempfile.TemporaryDirectory() as folder, display(folder) as painted:
            for name, figures in measure(options, folder, painted):
                print(f"{driver:9}{name:34}", json.dumps(figures), flush=True)


if __name__ == "__main__":
    main()
