#!/usr/bin/python3
"""How far a lossy file's sound is from the WAV it was made of: the
log-spectral distance, in dB, of the two decoded by ffmpeg at 24000 Hz
(the band to 12 kHz), over 21 ms frames within 40 dB of the loudest, each
frame's bins floored 50 dB below its peak; the first two minutes, the
decoded sound first aligned on the WAV (an MP3 encoder's delay). 0 is the
same spectrum; the bitrates of sound_format.cpp were chosen by it.

    bench/encoding_quality.py REFERENCE.wav ENCODED...

Debian's python3 with python3-numpy (tools/install-deps bench).
"""
import subprocess
import sys

import numpy

RATE_HZ = 24000
SECONDS = 120
FRAME = 512
MOST_DELAY = 3000  # samples: LAME's delay and padding at any of its rates
FRAMES_KEPT_DB = 40
FLOOR_DB = 50


def decoded(path):
    pcm = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-t", str(SECONDS + 1), "-ac", "1",
                          "-ar", str(RATE_HZ), "-f", "f32le", "-"], check=True, capture_output=True).stdout
    return numpy.frombuffer(pcm, dtype=numpy.float32).astype(numpy.float64)


def delay(reference, sound):
    """The lag of sound behind reference that correlates best over 20 s."""
    length = RATE_HZ * 20
    a = reference[:length]
    return max(range(MOST_DELAY), key=lambda lag: numpy.dot(a, sound[lag:lag + length]))


def power_spectra(sound, frames):
    window = numpy.hanning(FRAME)
    return numpy.abs(numpy.fft.rfft(sound[:frames * FRAME].reshape(frames, FRAME) * window, axis=1)) ** 2


def distance_db(reference, sound):
    sound = sound[delay(reference, sound):]
    frames = min(len(reference), len(sound), RATE_HZ * SECONDS) // FRAME
    p, q = power_spectra(reference, frames), power_spectra(sound, frames)
    energy = p.sum(axis=1)
    kept = energy > energy.max() * 10 ** (-FRAMES_KEPT_DB / 10)
    p, q = p[kept], q[kept]
    floor = p.max(axis=1, keepdims=True) * 10 ** (-FLOOR_DB / 10)
    difference = 10 * numpy.log10(numpy.maximum(p, floor)) - 10 * numpy.log10(numpy.maximum(q, floor))
    return float(numpy.sqrt((difference ** 2).mean(axis=1)).mean())


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference = decoded(sys.argv[1])
    for path in sys.argv[2:]:
        print(f"{path}: {distance_db(reference, decoded(path)):.2f} dB")


if __name__ == "__main__":
    main()
