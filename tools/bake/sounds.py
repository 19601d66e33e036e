"""Makes MP3 files from scores, spoken lines and synthesizer recipes."""

import math
import re
import shlex
import tempfile
from pathlib import Path

from manifest import BakeError, Job, read_table, read_text
from programs import run

RATE = 44100
SOUND_BANK = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
VOICE = "cmu_us_slt_arctic_hts"
SILENT_AUDIO = {"SDL_AUDIODRIVER": "dummy"}
SPEAKING_PACE = 0.95
PEAK_CEILING_DB = -3
LONGEST_RECIPE_SECONDS = 20
CLEAR_AND_EVEN = "highpass 110 equalizer 3200 1q 3 compand 0.002,0.08 6:-70,-70,-32,-24,0,-14 0 -90 0.005".split()
FIND_SOUND = "silence 1 0.002 -54d".split()
TRIM_SILENT_END = ["reverse", *FIND_SOUND, "fade", "t", "0.02", "reverse"]
# Where FIND_SOUND hears a voice begin, its onset has been rising for as long as 20 ms: so much is kept before,
# and the first of it, still near the noise floor, is faded in.
ONSET_SECONDS = 0.025
HEAD_FADE_SECONDS = 0.01


def _sox(*arguments):
    """Runs sox with the same noise each time, so that a recipe always gives the same file."""
    return run("sox", "-R", "-V1", *arguments)


def _process(source, name, *effects):
    result = source.with_name(f"{name}.wav")
    _sox(source, "-e", "float", result, *effects)
    return result


def _trimmed_head(wave):
    """The wave from a little before its first sound, so that a line starts from silence on the whole of its onset."""
    found = _process(wave, "found", *FIND_SOUND)
    start = max(0, _samples(wave) - _samples(found) - round(ONSET_SECONDS * RATE))
    return _process(wave, "headed", "trim", f"{start}s", "fade", "t", HEAD_FADE_SECONDS)


def _samples(wave):
    return int(run("soxi", "-s", wave))


def _mix(layers):
    if len(layers) == 1:
        return layers[0]
    result = layers[0].with_stem(f"{layers[0].stem}_mixed")
    _sox("-m", *layers, result)
    return result


def _folded(wave, seconds):
    """The first `seconds`, with whatever sounds on after them laid over the start."""
    seam = f"{round(seconds * RATE)}s"
    padded = _process(wave, "padded", "pad", 0, seam)
    return _mix([_process(padded, "head", "trim", 0, seam), _process(padded, "tail", "trim", seam, seam)])


def _section(path, heading, name):
    """The paragraph of the file in which the line `heading` stands."""
    for paragraph in read_text(path).split("\n\n"):
        if heading in paragraph.splitlines():
            return paragraph.strip() + "\n"
    raise BakeError(f"{path}: nothing is called {name}")


def _seconds_of_whole_bars(midi):
    events = run("mftext", midi).decode()
    ticks_per_quarter = int(re.search(r"division=(\d+)", events)[1])
    quarter_seconds = int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6
    beats, unit = map(int, re.search(r"signature=(\d+)/(\d+)", events).groups())
    quarters_per_bar = 4 * beats / unit
    last_note = max(map(int, re.findall(r"Time=(\d+) +Note on", events)))
    return (last_note // (ticks_per_quarter * quarters_per_bar) + 1) * quarters_per_bar * quarter_seconds


def _score(path, name, values):
    notes = _section(path, f"T:{name}", name) if name else read_text(path)

    def render(folder):
        abc, midi, wave = folder / "score.abc", folder / "score.mid", folder / "score.wav"
        abc.write_text(notes, encoding="utf-8")
        # Neither program fails on its own: one plays on past a short bar, the other plays silence.
        complaint = re.search(r"(Error|Warning).*", run("abc2midi", abc, "-o", midi).decode())
        if complaint:
            raise BakeError(f"{path}: {complaint[0]}")
        if not SOUND_BANK.is_file():
            raise BakeError(f"{SOUND_BANK}: no such file; see packages.txt")
        # The bank is compressed, and decoding all of it would keep every core busy for seconds at each start:
        # only the instruments that the score plays are decoded, on this job's own core. The synthesizer opens the
        # sound system even to write a file, and a search for a sound server that finds none leaves a folder behind.
        run("fluidsynth", "-niq", "-g", 0.4, "-r", RATE, "-O", "float", "-o", "synth.reverb.room-size=0.5",
            "-o", "synth.dynamic-sample-loading=1", "-F", wave, SOUND_BANK, midi, variables=SILENT_AUDIO)
        return _folded(wave, _seconds_of_whole_bars(midi)) if "loop" in values else wave

    return notes, render


def _speech(path, name, values):
    line = values | read_table(path.parent, f"{path.name}:{name}")[0]
    if not line.get("words"):
        raise BakeError(f"{path}: {name} has no words")
    speed = 2 ** (float(line.get("pitch", 0)) / 12)

    def render(folder):
        # Spoken slowly and played fast, a voice rises without the warble of a pitch shifter.
        pace = f'(set! hts_engine_params (cons \'("-r" {SPEAKING_PACE / speed:.3f}) hts_engine_params))'
        wave = folder / "speech.wav"
        run("text2wave", "-eval", f"(voice_{VOICE})", "-eval", pace, "-o", wave, feed=line["words"].encode())
        return _trimmed_head(_process(wave, "lifted", "gain", "-n", -6, "speed", speed, "rate", RATE, *CLEAR_AND_EVEN))

    return f"{line['words']} {speed}", render


def _synthesis(path, name, values):
    recipe = _section(path, f"[{name}]", name)
    layers = [shlex.split(line) for line in recipe.splitlines() if not line.startswith(("#", "["))]

    def render(folder):
        waves = [folder / f"layer{number}.wav" for number in range(len(layers))]
        for wave, effects in zip(waves, layers):
            # Left to itself, a line without a length writes until the disk is full.
            _sox("-r", RATE, "-n", "-e", "float", wave, *effects, "trim", 0, LONGEST_RECIPE_SECONDS)
        wave = _mix(waves)
        length = float(run("soxi", "-D", wave))
        if length >= LONGEST_RECIPE_SECONDS:
            raise BakeError(f"{path}: {name} does not end within {LONGEST_RECIPE_SECONDS} seconds")
        if "loop" not in values:
            return wave
        seconds = float(values["loop"])
        overlap = length - seconds
        return _folded(_process(wave, "faded", "fade", "t", overlap, 0, overlap), seconds)

    return recipe, render


def _gain_to(level, wave):
    """The decibels that bring the wave's RMS to `level`, or as near as its peaks allow."""
    report = run("sox", wave, "-n", "stats", report=True).decode()
    peak, rms = (re.search(rf"{name} lev dB +(\S+)", report) for name in ("Pk", "RMS"))
    if not rms or not math.isfinite(float(rms[1])):
        raise BakeError("the sound is silent")
    return min(level - float(rms[1]), PEAK_CEILING_DB - float(peak[1]))


SOURCES = {".abc": _score, ".csv": _speech, ".sox": _synthesis}


def sound(row):
    file, _, name = row.source.partition("#")
    source = row.folder / file
    if source.suffix not in SOURCES:
        raise BakeError(f"{source}: a sound is made from one of {', '.join(SOURCES)}")
    content, render = SOURCES[source.suffix](source, name, row.values)
    level, loop = float(row.values.get("level", -24)), row.values.get("loop")

    def make(path):
        with tempfile.TemporaryDirectory() as folder:
            wave = render(Path(folder))
            if loop is None:
                wave = _process(wave, "trimmed", "gain", "-n", PEAK_CEILING_DB, *TRIM_SILENT_END)
            master = wave.with_name("master.wav")
            _sox(wave, "-e", "signed", "-b", 16, master, "gain", _gain_to(level, wave))
            # Only into a file does lame note its delay and padding, which the decoder drops to close a loop.
            run("lame", "--quiet", "--noreplaygain", "-V", 3, "-q", 5, master, path)

    return Job(f"{level} {loop} {content}", make)
