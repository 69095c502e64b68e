#!/usr/bin/env python3
"""Where the time of a render of the book to WAV goes: perf's cpu-clock
samples of `fm-lukija --wav` over several runs, each put to the part of the
program whose code it was taken in, or, in the kernel, to the part whose
call brought it there (perf needs no hardware counters for this); each
part's share of the samples is then taken of the median wall time of the
render, measured without perf, in turns with the other binaries given.

    bench/where_time_goes.py [LABEL=]FM_LUKIJA...
"""
import collections
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

SAMPLES_PER_S = 4000
PROFILED_RUNS = 10
TIMED_RUNS = 9

# In order: a sample goes to the first part that any of its functions names.
PARTS = [
    ("echo on standard output", r"Console|cp437|write_stdout|put_direct|stdout_write|console_put"),
    ("file writing", r"SoundFile|sf_|psf_|pcm_write|wav_"),
    ("synthesis", r"Ym3812|render_run|render_channel|render_block|envelope|phase_increment|update_rate|key_o[nf]|"
                  r"Synthesizer|silent|output_row|operator_run|write_frequency|write_operator|tremolo_for|generate|"
                  r"step_noise"),
    ("sample buffers", r"memmove|memcpy|memset|HostSession::deliver|HostSession::render_to|_M_default_append"),
    ("the seam and the emulated card", r"port_read|port_write|opl_write|EmulatedCard|at_safe_point|HostSession::port|"
                                       r"register_written|_Function_handler|update_timers|HostSession::wait|wait_ms"),
    ("speech", r"speak|syllab|phoneme|opl_|in_class|wait_units|silence|reading_loop|line_|next_syllable|"
               r"fm_lukija_entry|key_waiting"),
]
# The kernel's own functions tell writing to a file, the echo to /dev/null
# and the start and end of the process apart.
KERNEL_PARTS = [
    ("file writing", r"ext4|generic_perform_write|shmem_write"),
    ("echo on standard output", r"write_null|tty_write|pty_write"),
    ("start-up and exit", r"exit|execve|mmput|load_elf"),
]


def samples(binary, out, data):
    """Each sample's stack: (function, in the kernel) from the innermost."""
    subprocess.run(["perf", "record", "-q", "-e", "cpu-clock", "-F", str(SAMPLES_PER_S), "-g", "-o", data, binary,
                    "--wav", out], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    script = subprocess.run(["perf", "script", "-i", data, "-F", "ip,sym,dso"], capture_output=True, text=True,
                            check=True).stdout
    stack = []
    for line in script.splitlines() + [""]:
        match = re.match(r"\s*[0-9a-f]+ (.*) \((.*)\)$", line)
        if match:
            stack.append((match.group(1), "kernel" in match.group(2)))
        elif stack:
            yield stack
            stack = []


def part_of(stack):
    in_kernel = stack[0][1]
    user = [name for name, kernel in stack if not kernel]
    kernel = [name for name, kernel_frame in stack if kernel_frame]
    part = None
    if in_kernel:
        part = next((part for part, pattern in KERNEL_PARTS if any(re.search(pattern, f) for f in kernel)), None)
    if part is None:
        part = next((part for part, pattern in PARTS if any(re.search(pattern, f) for f in user)), None)
    return part or "start-up and exit"


def shares(binary, work):
    """Each part's share of the samples of PROFILED_RUNS renders."""
    counts = collections.Counter()
    out = os.path.join(work, "book.wav")
    for _ in range(PROFILED_RUNS):
        if os.path.exists(out):
            os.remove(out)
        counts.update(part_of(stack) for stack in samples(binary, out, os.path.join(work, "perf.data")))
    total = sum(counts.values())
    return {part: count / total for part, count in counts.items()}


def wall_medians(binaries, work):
    out = os.path.join(work, "timed.wav")
    spans = {binary: [] for binary in binaries}
    for _ in range(TIMED_RUNS):
        for binary in binaries:
            if os.path.exists(out):
                os.remove(out)
            start = time.perf_counter()
            subprocess.run([binary, "--wav", out], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
            spans[binary].append(time.perf_counter() - start)
    return {binary: statistics.median(times) for binary, times in spans.items()}


def main():
    labels = dict(arg.split("=", 1) if "=" in arg else (arg, arg) for arg in sys.argv[1:])
    binaries = list(labels.values())
    with tempfile.TemporaryDirectory() as work:
        walls = wall_medians(binaries, work)
        parts = {binary: shares(binary, work) for binary in binaries}
    names = sorted({part for share in parts.values() for part in share},
                   key=lambda part: -max(share.get(part, 0) for share in parts.values()))
    width = max(len(name) for name in names + ["part, in the kernel too", "in all (wall time)"])
    column = max(10, max(len(label) for label in labels))
    print(f"{'part, in the kernel too':<{width}}" + "".join(f"  {label:>{column}}" for label in labels))
    for name in names:
        print(f"{name:<{width}}" + "".join(f"  {1000 * walls[b] * parts[b].get(name, 0):{column - 3}.1f} ms"
                                            for b in binaries))
    print(f"{'in all (wall time)':<{width}}" + "".join(f"  {1000 * walls[b]:{column - 3}.1f} ms" for b in binaries))


if __name__ == "__main__":
    main()
