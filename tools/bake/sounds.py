"""Turns sound recipes and music notation into audio files."""

import shlex
import subprocess
import tempfile

RATE = "44100"


def run(*command):
    subprocess.run([str(word) for word in command], capture_output=True, check=True)


def target(folder, name):
    (folder / "audio").mkdir()
    return folder / "audio" / name


def bake_sound(folder, name, recipe):
    lines = [words for line in recipe.splitlines() if (words := shlex.split(line, comments=True))]
    layers = [words for words in lines if words[0] != "mix"]
    finish = [word for words in lines if words[0] == "mix" for word in words[1:]]
    with tempfile.TemporaryDirectory() as scratch:
        inputs = ["-m"] if len(layers) > 1 else []
        for index, effects in enumerate(layers):
            layer = f"{scratch}/{index}.wav"
            run("sox", "-R", "-r", RATE, "-c", "1", "-n", layer, *effects)
            inputs.append(layer)
        run("sox", "-R", *inputs, "-b", "16", target(folder, name + ".wav"), *(finish or ["norm", "-3"]))


def bake_music(folder, name, notation, sound_font):
    with tempfile.TemporaryDirectory() as scratch:
        abc, midi, wave = (f"{scratch}/tune.{ending}" for ending in ("abc", "mid", "wav"))
        with open(abc, "w", encoding="utf-8") as file:
            file.write(notation)
        run("abc2midi", abc, "-o", midi)
        run("fluidsynth", "-ni", "-r", RATE, "-F", wave, sound_font, midi)
        # The silence after the last note would be a gap in the loop.
        run("sox", "-R", wave, "-C", "3", target(folder, name + ".ogg"),
            "norm", "-3", "reverse", "silence", "1", "0.02", "1%", "fade", "0.05", "reverse")
