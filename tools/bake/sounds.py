"""Turns sound recipes and music notation into audio files."""

import re
import shlex
import subprocess
import tempfile

RATE = "44100"

# In dB below full scale, with room for the music and several clips to sound at once.
CLIP_LOUDNESS = -19  # of a clip's loudest 50 ms
CLIP_CEILING = -6
MUSIC_CEILING = -9


def run(*command):
    """Gives what the command wrote to its error stream, which is where sox reports."""
    return subprocess.run([str(word) for word in command], capture_output=True, check=True).stderr.decode()


def target(folder, name):
    (folder / "audio").mkdir()
    return folder / "audio" / name


def levelling_gain(clip):
    # The meter needs silence round a short clip to settle.
    report = run("sox", clip, "-n", "pad", "0.3", "0.3", "stats")
    peak, loudness = (float(re.search(rf"{row} dB\s+(\S+)", report)[1]) for row in ("Pk lev", "RMS Pk"))
    return min(CLIP_LOUDNESS - loudness, CLIP_CEILING - peak)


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
        mix = f"{scratch}/mix.wav"
        run("sox", "-R", *inputs, mix, "highpass", "30", *finish)
        run("sox", "-R", mix, "-b", "16", target(folder, name + ".wav"), "gain", levelling_gain(mix))


def bake_music(folder, name, notation, sound_font):
    loop = re.search(r"^% loop: ([\d.]+) seconds", notation, re.MULTILINE)
    if not loop:
        raise ValueError(f'the tune {name} needs a line "% loop: N seconds"')
    with tempfile.TemporaryDirectory() as scratch:
        abc, midi, played, body, tail = (f"{scratch}/{file}" for file in "a.abc a.mid a.wav body.wav tail.wav".split())
        with open(abc, "w", encoding="utf-8") as file:
            file.write(notation)
        run("abc2midi", abc, "-o", midi)
        run("fluidsynth", "-ni", "-r", RATE, "-g", "0.4", "-o", "synth.reverb.room-size=0.7", "-F", played,
            sound_font, midi)
        # What rings on after the last bar is laid over the first, so that the loop has no seam.
        run("sox", "-R", played, body, "trim", "0", loop[1])
        run("sox", "-R", played, tail, "trim", loop[1], "fade", "t", "0", "-0", "1")
        run("sox", "-R", "-m", body, tail, "-C", "4", target(folder, name + ".ogg"), "norm", MUSIC_CEILING)
