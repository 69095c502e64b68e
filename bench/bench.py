#!/usr/bin/env python3
"""The benchmark table of `make bench`: fm-lukija against espeak-ng and adplay,
and against its own limits. Every figure is the median of several runs made
here, and every ratio is taken between figures of the same run. The honest
figures come first: the same text to a WAV file in wall time, as a user waits
for it, with nothing else of the bench running.

    bench/bench.py BUILD_DIR     (a release build with fm-lukija, speak-trace
                                  and fm-lukija.exe)
"""
import array
import codecs
import json
import multiprocessing
import os
import platform
import pty
import re
import resource
import shlex
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import wave

RATE_HZ = 49716
# The card's clock counts 1 us for every port access: an opl_write makes 2
# writes and 41 reads; the probe reads the status twice and waits 0.1 ms
# (before everything that is timed here).
WRITE_NS = 43000
PROBE_NS = 2000 + 100000

# Runs of each command, taken in turns so that the machine's other work
# falls on all of them alike.
SAME_TEXT_RUNS = 9
PROSE_RUNS = 5
RENDER_RUNS = {"nuked": 3, "mame": 5}
ADPLAY_RUNS = 5
WORDS_RUNS = 5
WORDS_TEXT_COPIES = 1000  # of the prose text: some 100 MB
WRITE_BLOCK_BYTES = 262144
MEMORY_POLL_S = 0.0005
LIVE_RUNS = 3
LIVE_SPAN_S = 60
SERVER_RUNS = 3  # of each live reading through the sound server, in turns
SERVER_SPAN_S = 30
SERVER_SETTLE_S = 2  # from the start of a reading to the start of its span
SERVER_RATE_HZ = 48000  # as a desktop's sound server runs
COMPRESSED_RUNS = 3
THREAD_RUNS = 3
THREAD_COUNTS = [1, 2, 4, 6, 8]
THREAD_TEXT_COPIES = 30  # of the prose text: some 3 MB
DEFAULT_THREADS = 6  # what the program takes on a machine of more cores
RESAMPLED_RATE_HZ = 22050  # espeak-ng's own
FLAC_RATES_HZ = [22050, 24000]
KEY_TIMES_S = [2.1, 2.55, 3.0, 3.45, 3.9]
SILENCE_DB = 40
DRIFT_LETTERS = 25
MESSAGE_PREFIX = "fm-lukija: "

SPEECHD_RUNS = 5  # of each module, in turns
SPEECHD_TEXT = "Kokous alkaa klo 9.30."
SPEECHD_LONG_TEXT = "Tämä on pitkä teksti, joka jatkuu ja jatkuu vielä kauan. " * 20
SPEECHD_STOP_AFTER_S = 1.5
LOUD = 200  # a sample above the silence between words

GOAL_AGAINST_ESPEAK = 3
GOAL_PROSE_AGAINST_ESPEAK = 5
GOAL_WORDS_MB_S = 50
GOAL_PEAK_MEMORY_MIB = 16
GOAL_LIVE_CPU_PERCENT = 1.0
GOAL_DRIFT_MS = 5
GOAL_AFTER_STEP_MS = 100
GOAL_LOUDNESS_LUFS = -16  # EBU R128 integrated, as streaming and podcast players expect of speech
GOAL_LOUDNESS_LU = 1
GOAL_TRUE_PEAK_DBTP = -1
GOAL_SPEECHD_START_MS = 50
GOAL_SPEECHD_STOP_MS = 100
GOAL_EIGHT_THREADS_SPEED_UP = 6
GOAL_DEFAULT_CPU_AGAINST_ONE = 1.1


def run(argv, stdin_path=None):
    """Runs argv to its end with no output, its input the file at stdin_path
    or none, or ends the bench."""
    with open(stdin_path or os.devnull, "rb") as stdin:
        if subprocess.run(argv, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"bench: {' '.join(argv)} failed")


def children_cpu_s():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(argv, output):
    """Wall seconds from start to end of argv, writing output anew, and the
    CPU seconds of it and of every process it waited for (a pipeline's)."""
    if os.path.exists(output):
        os.remove(output)
    cpu = children_cpu_s()
    start = time.perf_counter()
    run(argv)
    return time.perf_counter() - start, children_cpu_s() - cpu


def wall_s(argv, output):
    return timed(argv, output)[0]


def wav_seconds(path):
    with wave.open(path, "rb") as file:
        return file.getnframes() / file.getframerate()


def figures_in_turns(commands, runs):
    """{name: (median wall seconds, median CPU seconds)} of commands
    {name: (argv, output)}, run in turns."""
    times = {name: [] for name in commands}
    for _ in range(runs):
        for name, (argv, output) in commands.items():
            times[name].append(timed(argv, output))
    return {name: (statistics.median(wall for wall, _ in spans), statistics.median(cpu for _, cpu in spans))
            for name, spans in times.items()}


def medians_in_turns(commands, runs):
    """{name: median wall seconds} of commands {name: (argv, output)}, run
    in turns."""
    return {name: wall for name, (wall, _) in figures_in_turns(commands, runs).items()}


def against(what, ours, theirs, unit, digits=3):
    """fm-lukija's figure, espeak-ng's, and espeak-ng's over fm-lukija's
    (above 1: fm-lukija's is the smaller)."""
    return f"{what} {ours:.{digits}f} {unit}, {theirs:.{digits}f} {unit}: {theirs / ours:.2f} x"


def mb(path):
    return os.path.getsize(path) / 1e6


def loudness(path):
    """A file's integrated loudness (LUFS) and true peak (dBTP), as ffmpeg's
    ebur128 filter sums them up at the end."""
    result = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af", "ebur128=peak=true",
                             "-f", "null", "-"], capture_output=True, text=True, check=True)
    summary = result.stderr[result.stderr.rindex("Summary:"):]
    integrated = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return integrated, peak


def loudness_row(wav, speech, row):
    ours, theirs = loudness(wav), loudness(speech)
    row("the book's loudness (EBU R128, ffmpeg's ebur128): fm-lukija, espeak-ng -v fi",
        f"{ours[0]:.1f} LUFS, true peak {ours[1]:+.1f} dBTP; {theirs[0]:.1f} LUFS, {theirs[1]:+.1f} dBTP",
        f"{GOAL_LOUDNESS_LUFS} +- {GOAL_LOUDNESS_LU} LUFS, <= {GOAL_TRUE_PEAK_DBTP} dBTP")


def plain_write(path, size):
    """A plain write of size bytes, in blocks as fm-lukija writes them."""
    return ["dd", "if=/dev/zero", f"of={path}", f"bs={WRITE_BLOCK_BYTES}", f"count={size}", "iflag=count_bytes",
            "status=none"]


def peak_memory(argv, output, stdin_path=None):
    """The peak resident memory of argv (KiB), at half its run and at its
    end, as its VmHWM shows it: the rusage of a child that Python forked
    holds Python's own peak. output, when given, is written anew."""
    if output is not None and os.path.exists(output):
        os.remove(output)
    start = time.perf_counter()
    with open(stdin_path or os.devnull, "rb") as stdin:
        process = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seen = []  # (seconds, peak KiB)
    while True:
        pid, status = os.waitpid(process.pid, os.WNOHANG)
        if pid != 0:
            break
        try:
            with open(f"/proc/{process.pid}/status") as file:
                match = re.search(r"VmHWM:\s+(\d+)", file.read())
            if match:
                seen.append((time.perf_counter() - start, int(match.group(1))))
        except OSError:
            pass
        time.sleep(MEMORY_POLL_S)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"bench: {' '.join(argv)} failed")
    end_s = time.perf_counter() - start
    half = [kib for at, kib in seen if at <= end_s / 2]
    return (half[-1] if half else None), (seen[-1][1] if seen else None)


def mib(kib):
    return "-" if kib is None else f"{kib / 1024:.1f} MiB"


def book_text(source):
    """The stored block as UTF-8 without the verse labels (1:2)."""
    with open(source, encoding="latin-1") as file:
        lines = [re.sub(r"^\d+:\d+\s*", "", line) for line in file]
    return "".join(lines)


class Trace:
    """The whole reading on the recording platform, its display placed on
    the card's clock."""

    def __init__(self, speak_trace):
        lines = subprocess.run([speak_trace, "program"], check=True, capture_output=True, text=True).stdout
        self.display = []  # (clock_ns, byte) of standard output and the console
        writes = 0
        for line in lines.splitlines():
            fields = line.split()
            bus_ns = WRITE_NS * writes + PROBE_NS
            if fields[0] == "end":
                self.end_ns = int(fields[1]) * 1000000 + bus_ns
            elif len(fields) >= 3 and fields[1] == "W":
                writes += 1
            elif len(fields) >= 3 and fields[1] in "OC":
                self.display.append((int(fields[0]) * 1000000 + bus_ns, int(fields[2], 16)))
        # The letters, each at the start of its step, in code page 437.
        self.letters = [(ns, i) for i, (ns, byte) in enumerate(self.display) if bytes([byte]).decode("cp437").isalpha()]


class Terminal:
    """fm-lukija on a pseudo-terminal; every chunk of its output is kept
    with the time it arrived."""

    def __init__(self, binary, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve(binary, [binary], env)
        self.start = time.monotonic()
        self.chunks = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return
            if not data:
                return
            self.chunks.append((time.monotonic() - self.start, data))

    def key(self):
        os.write(self.fd, b"x")
        return time.monotonic() - self.start

    def cpu_ns(self):
        with open(f"/proc/{self.pid}/schedstat") as file:
            return int(file.read().split()[0])

    def peak_rss_kib(self):
        with open(f"/proc/{self.pid}/status") as file:
            return int(re.search(r"VmHWM:\s+(\d+)", file.read()).group(1))

    def wait(self):
        os.waitpid(self.pid, 0)
        self.reader.join(timeout=5)
        os.close(self.fd)

    def text(self):
        """The reading's output, each character with its time: decoded from
        UTF-8, without the program's own messages (fm-lukija: ...)."""
        decoder = codecs.getincrementaldecoder("utf-8")()
        chars = [(at, char) for at, data in self.chunks for char in decoder.decode(data)]
        shown, line = [], []
        for at, char in chars + [(None, "\n")]:
            line.append((at, char))
            if char == "\n":
                if "".join(c for _, c in line[:len(MESSAGE_PREFIX)]) != MESSAGE_PREFIX:
                    shown += line
                line = []
        return shown[:-1]

    def letter_times(self):
        return [at for at, char in self.text() if char.isalpha()]


class LiveReadings:
    """Whole live readings side by side, paced by the wall clock as without
    an audio device: their CPU share over the first 60 s and peak RSS, and
    the drift of the echo's letters against the card's clock."""

    def __init__(self, binary):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.terminals = [Terminal(binary, env) for _ in range(LIVE_RUNS)]
        self.sampler = threading.Timer(LIVE_SPAN_S, self._sample)
        self.sampler.start()

    def _sample(self):
        self.cpu_percent = [100 * t.cpu_ns() / 1e9 / (time.monotonic() - t.start) for t in self.terminals]
        self.rss_kib = [t.peak_rss_kib() for t in self.terminals]

    def figures(self, letters_ns):
        self.sampler.join()
        for t in self.terminals:
            t.wait()
        span, whole, worst = [], [], []
        for t in self.terminals:
            walls = t.letter_times()
            if len(walls) != len(letters_ns):
                sys.exit(f"bench: the live reading showed {len(walls)} letters, the trace {len(letters_ns)}")
            # Each letter's lateness against the card's clock, from that of
            # the first ones; a median over DRIFT_LETTERS takes out the jitter.
            # The very first letter comes before the pacing starts.
            late_ms = [(wall - ns / 1e9) * 1000 for wall, ns in zip(walls, letters_ns)]
            start = statistics.median(late_ms[:DRIFT_LETTERS])
            in_span = [late for late, wall in zip(late_ms, walls) if wall <= LIVE_SPAN_S]
            span.append(statistics.median(in_span[-DRIFT_LETTERS:]) - start)
            whole.append(statistics.median(late_ms[-DRIFT_LETTERS:]) - start)
            worst.append(max((late - start for late in late_ms[DRIFT_LETTERS:]), key=abs))
        return {
            "cpu": statistics.median(self.cpu_percent),
            "rss": statistics.median(self.rss_kib),
            "span_drift": statistics.median(span),
            "book_drift": statistics.median(whole),
            "worst_drift": statistics.median(worst),
        }


def live_worker(binary, letters_ns, connection):
    """The live readings in a process of their own, where nothing else
    holds up the threads that time their output."""
    try:
        connection.send(LiveReadings(binary).figures(letters_ns))
    except SystemExit as failure:
        connection.send(str(failure))


# The program's device buffer (live_audio.cpp). SDL's disk driver writes one
# such buffer each period through stdio, which hands them on several at a
# time: a buffer reached the device that many periods before its chunk came.
DEVICE_BUFFER_SAMPLES = 2048


class DeviceLog:
    """What SDL's disk driver writes into a FIFO: the samples and when each
    buffer of them reached the device."""

    def __init__(self, path):
        self.path = path
        self.chunks = []  # (wall, first sample, samples)
        self.samples = array.array("h")
        self.thread = threading.Thread(target=self._read, daemon=True)

    def start(self, origin):
        self.origin = origin
        self.thread.start()

    def _read(self):
        with open(self.path, "rb", buffering=0) as fifo:
            pending = b""
            while True:
                data = fifo.read(1 << 16)
                if not data:
                    return
                at = time.monotonic() - self.origin
                pending += data
                whole = len(pending) // 2 * 2
                chunk = array.array("h", pending[:whole])
                pending = pending[whole:]
                self.chunks.append((at, len(self.samples), len(chunk)))
                self.samples.extend(chunk)

    def wall_at(self, position):
        """When a sample played at the device."""
        intervals = [b[0] - a[0] for a, b in zip(self.chunks, self.chunks[1:])]
        buffers = self.chunks[0][2] // DEVICE_BUFFER_SAMPLES
        period = statistics.median(intervals) / buffers
        for at, first, count in self.chunks:
            if position < first + count:
                buffer, into = divmod(position - first, DEVICE_BUFFER_SAMPLES)
                return at - (count // DEVICE_BUFFER_SAMPLES - 1 - buffer) * period + into / RATE_HZ
        return None


def ac_rms(samples):
    mean = sum(samples) / len(samples)
    return (sum((x - mean) ** 2 for x in samples) / len(samples)) ** 0.5


def first_sound(samples):
    return next(i for i, x in enumerate(samples) if x != 0)


def key_latency(binary, trace, rendered, key_at_s, work):
    """From a key sent through the terminal to the audio at the device falling
    40 dB below the voice (its AC level over 5 ms), in all and after the end
    of the step the program was playing: the step begins with its letter on
    the screen, and the next output comes as it ends."""
    fifo = os.path.join(work, f"device-{key_at_s}.raw")
    os.mkfifo(fifo)
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=fifo)
    device = DeviceLog(fifo)
    terminal = Terminal(binary, env)
    device.start(terminal.start)
    time.sleep(max(0.0, key_at_s - (time.monotonic() - terminal.start)))
    key_wall = terminal.key()
    terminal.wait()
    device.thread.join(timeout=5)

    shown = terminal.letter_times()
    step_end_wall = next(at for at, _ in terminal.text() if at > shown[-1])
    step_end = trace.display[trace.letters[len(shown) - 1][1] + 1][0] * RATE_HZ // 1000000000

    samples = device.samples
    # The device's stream starts with what it played before the first audio
    # was queued; after that it is the offline rendering up to the key,
    # where the voice is faded out: within the step that was playing.
    offset = first_sound(samples) - first_sound(rendered)
    step_start = trace.display[trace.letters[len(shown) - 1][1]][0] * RATE_HZ // 1000000000
    compared_end = min(offset + step_end, len(samples))
    end = next((i for i in range(offset + step_start, compared_end) if samples[i] != rendered[i - offset]), compared_end)
    if samples[offset:end] != rendered[:end - offset]:
        sys.exit("bench: the live stream is not the offline rendering (the device ran dry?)")
    window = RATE_HZ // 200
    threshold = ac_rms(samples[end - RATE_HZ // 10:end]) * 10 ** (-SILENCE_DB / 20)
    silent = next(p for p in range(end - window, len(samples) - window) if ac_rms(samples[p:p + window]) < threshold)
    silent_wall = device.wall_at(silent)
    return (silent_wall - key_wall) * 1000, (silent_wall - step_end_wall) * 1000


class SoundServer:
    """A PulseAudio server of the bench's own, as a user's desktop runs one:
    a null sink at 48000 Hz that plays into nothing at the pace of its
    clock, in a folder of its own (its runtime folder, its home), so that
    no system daemon and no other user's server is touched."""

    def __init__(self, work):
        self.folder = os.path.join(work, "pulse")
        os.makedirs(self.folder)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.folder, PULSE_RUNTIME_PATH=self.folder, HOME=self.folder,
                        PULSE_SERVER="unix:" + os.path.join(self.folder, "native"), SDL_AUDIODRIVER="pulseaudio")
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.process = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
             "--log-target=stderr", "-L", f"module-null-sink sink_name=bench rate={SERVER_RATE_HZ}",
             "-L", "module-native-protocol-unix"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while subprocess.run(["pactl", "info"], env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.close()
                sys.exit("bench: the PulseAudio server of the bench did not start")
            time.sleep(0.1)

    def cpu_percent(self, argv):
        """The CPU share of one core of argv, a live reading, and of the
        server, over SERVER_SPAN_S from SERVER_SETTLE_S after its start."""
        reading = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(SERVER_SETTLE_S)
        start = (process_cpu_s(reading.pid), process_cpu_s(self.process.pid), time.monotonic())
        time.sleep(SERVER_SPAN_S)
        end = (process_cpu_s(reading.pid), process_cpu_s(self.process.pid), time.monotonic())
        if reading.poll() is not None:
            sys.exit(f"bench: {' '.join(argv)} ended within {SERVER_SPAN_S} s")
        reading.kill()
        reading.wait()
        span = end[2] - start[2]
        return 100 * (end[0] - start[0]) / span, 100 * (end[1] - start[1]) / span

    def close(self):
        self.process.terminate()
        self.process.wait()


class SpeechDispatcher:
    """A speech-dispatcher of the bench's own, in a folder of its own, with
    fm-lukija's module and espeak-ng's, playing into the bench's null sink;
    and that sink's monitor, each block of it with the time it came."""

    def __init__(self, server, module, work):
        folder = os.path.join(work, "speechd")
        os.makedirs(folder)
        self.env = dict(server.env, SPEECHD_ADDRESS="unix_socket:" + os.path.join(folder, "socket"))
        with open(os.path.join(folder, "speechd.conf"), "w") as file:
            file.write(f'LogDir "{folder}"\nAudioOutputMethod "pulse"\nAudioPulseDevice "bench"\n'
                       f'AddModule "fm-lukija" "{os.path.abspath(module)}" "{os.devnull}"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
        self.process = subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-C", folder, "-S", os.path.join(folder, "socket"),
             "-P", os.path.join(folder, "pid"), "-L", folder],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(os.path.join(folder, "socket")):
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.close()
                sys.exit("bench: the speech-dispatcher of the bench did not start")
            time.sleep(0.1)
        self.monitor = subprocess.Popen(
            ["parec", "-d", "bench.monitor", f"--rate={SERVER_RATE_HZ}", "--channels=1", "--format=s16le",
             "--latency-msec=5", "--raw"], env=self.env, stdout=subprocess.PIPE)
        self.loud_at = []  # the arrival of each block that holds a sound
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        while block := self.monitor.stdout.read1(4096):
            samples = array.array("h", block[:len(block) // 2 * 2])
            if max(map(abs, samples), default=0) > LOUD:
                self.loud_at.append(time.monotonic())

    def say(self, module, text, wait=True):
        argv = ["spd-say", "-o", module, "-l", "fi", *(["-w"] if wait else []), text]
        subprocess.run(argv, env=self.env, check=True, timeout=60)

    def start_ms(self, module):
        """From spd-say's request to the first sound heard."""
        asked = time.monotonic()
        self.say(module, SPEECHD_TEXT)
        return (next(at for at in self.loud_at if at > asked) - asked) * 1000

    def stop_ms(self, module):
        """From spd-say -S, while a sound is heard, to the last sound."""
        self.say(module, SPEECHD_LONG_TEXT, wait=False)
        time.sleep(SPEECHD_STOP_AFTER_S)
        while not self.loud_at or time.monotonic() - self.loud_at[-1] > 0.005:
            time.sleep(0.001)
        stopped = time.monotonic()
        subprocess.run(["spd-say", "-S"], env=self.env, check=True, timeout=10)
        time.sleep(1)
        return (self.loud_at[-1] - stopped) * 1000

    def close(self):
        self.process.terminate()
        self.process.wait()
        if hasattr(self, "monitor"):
            self.monitor.terminate()
            self.reader.join()
            self.monitor.wait()


def speechd_rows(server, module, work, row):
    """fm-lukija's speech-dispatcher module against espeak-ng's, each warm,
    medians of runs in turns."""
    speechd = SpeechDispatcher(server, module, work)
    try:
        modules = ("fm-lukija", "espeak-ng")
        for name in modules:
            speechd.say(name, "Hei.")
        start = {name: [] for name in modules}
        stop = {name: [] for name in modules}
        for _ in range(SPEECHD_RUNS):
            for name in modules:
                start[name].append(speechd.start_ms(name))
                stop[name].append(speechd.stop_ms(name))
    finally:
        speechd.close()
    for name in modules:
        row(f"speech-dispatcher, {name}'s module: spd-say's request to the first sound, at the null sink's monitor",
            f"{statistics.median(start[name]):.0f} ms", f"< {GOAL_SPEECHD_START_MS} ms" if name == "fm-lukija" else "")
        row(f"speech-dispatcher, {name}'s module: spd-say -S to the last sound, at the monitor",
            f"{statistics.median(stop[name]):.0f} ms", f"< {GOAL_SPEECHD_STOP_MS} ms" if name == "fm-lukija" else "")


def process_cpu_s(pid):
    """User and system time of a process, all its threads, in seconds."""
    with open(f"/proc/{pid}/stat") as file:
        fields = file.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def through_server(server, commands):
    """{name: (program's CPU %, server's CPU %)} of live readings {name:
    argv}, medians of runs taken in turns."""
    shares = {name: [] for name in commands}
    for _ in range(SERVER_RUNS):
        for name, argv in commands.items():
            shares[name].append(server.cpu_percent(argv))
    return {name: (statistics.median(p for p, _ in runs), statistics.median(s for _, s in runs))
            for name, runs in shares.items()}


# espeak-ng's WAV on standard output into each encoder as its manual shows
# it, with its default settings: what a user of espeak-ng runs for a file.
ENCODERS = {
    "FLAC": ("flac", "flac -s -f -o {out} -"),
    "MP3": ("mp3", "lame --quiet - {out}"),
    "Ogg Vorbis": ("ogg", "oggenc -Q -o {out} -"),
    "Opus": ("opus", "opusenc --quiet - {out}"),
}


def compressed_rows(reading, text, label, work, row):
    """Each compressed format of a text, fm-lukija's reading (argv) into a
    file against espeak-ng's of text piped into the encoder: wall time, CPU
    seconds and the file's size, medians of runs taken in turns."""
    for name, (extension, encoder) in ENCODERS.items():
        name_in_files = label.replace(" ", "-")
        ours = os.path.join(work, f"{name_in_files}-fm.{extension}")
        theirs = os.path.join(work, f"{name_in_files}-espeak.{extension}")
        pipeline = (f"set -o pipefail; espeak-ng -v fi -f {shlex.quote(text)} --stdout | "
                    f"{encoder.format(out=shlex.quote(theirs))}")
        figures = figures_in_turns({"fm-lukija": (reading + ["-o", ours], ours),
                                    "espeak-ng": (["bash", "-c", pipeline], theirs)}, COMPRESSED_RUNS)
        (our_wall, our_cpu), (their_wall, their_cpu) = figures["fm-lukija"], figures["espeak-ng"]
        what = f"{label} to {name}: fm-lukija, espeak-ng into {encoder.split()[0]}"
        row(f"{what}, wall time", against("", our_wall, their_wall, "s").strip(), "> 1 x")
        row(f"{what}, CPU seconds", against("", our_cpu, their_cpu, "s").strip(), ">= 1 x")
        # FLAC holds the chip's 49716 Hz, espeak-ng's flac its 22050; at a
        # rate of the user's choice the sizes compare (one run: a file's
        # size does not vary).
        row(f"{what}, file size", against("", mb(ours), mb(theirs), "MB", 2).strip(),
            ">= 1 x" if extension != "flac" else "")
        if extension == "flac":
            for rate in FLAC_RATES_HZ:
                resampled = os.path.join(work, f"{name_in_files}-fm-{rate}.flac")
                run(reading + ["--sample-rate", str(rate), "-o", resampled])
                row(f"{label} to FLAC at {rate} Hz (--sample-rate): fm-lukija, espeak-ng into flac, file size",
                    against("", mb(resampled), mb(theirs), "MB", 2).strip(), ">= 1 x")


def wav_rows(reading, espeak_argv, label, work, row):
    """A text to WAV: CPU seconds against espeak-ng's -w, and the file's size
    at the chip's rate and at espeak-ng's, medians of runs in turns."""
    name_in_files = label.replace(" ", "-")
    ours = os.path.join(work, f"{name_in_files}-fm.wav")
    resampled = os.path.join(work, f"{name_in_files}-fm-{RESAMPLED_RATE_HZ}.wav")
    theirs = espeak_argv[-1]
    figures = figures_in_turns({
        "fm-lukija": (reading + ["--wav", ours], ours),
        "resampled": (reading + ["--sample-rate", str(RESAMPLED_RATE_HZ), "--wav", resampled], resampled),
        "espeak-ng": (espeak_argv, theirs)}, COMPRESSED_RUNS)
    row(f"{label} to WAV: fm-lukija, espeak-ng -w, CPU seconds",
        against("", figures["fm-lukija"][1], figures["espeak-ng"][1], "s").strip(), ">= 1 x")
    row(f"{label} to WAV at {RESAMPLED_RATE_HZ} Hz (--sample-rate): fm-lukija, espeak-ng -w, CPU seconds",
        against("", figures["resampled"][1], figures["espeak-ng"][1], "s").strip(), ">= 1 x")
    # The same bytes for each second of reading at 22050 Hz; this voice
    # reads a text in more seconds.
    row(f"{label} to WAV: fm-lukija at 49716 Hz, at {RESAMPLED_RATE_HZ} Hz, espeak-ng at 22050 Hz, file size",
        f"{mb(ours):.1f} MB, {mb(resampled):.1f} MB, {mb(theirs):.1f} MB")


def thread_rows(binary, prose, work, row):
    """The prose many times over to /dev/null by thread count, in turns: wall
    time and CPU seconds, the speed-up over one thread and its efficiency."""
    text = os.path.join(work, "threads.txt")
    with open(prose, "rb") as source, open(text, "wb") as file:
        prose_bytes = source.read()
        for _ in range(THREAD_TEXT_COPIES):
            file.write(prose_bytes)
    megabytes = len(prose_bytes) * THREAD_TEXT_COPIES / 1e6
    figures = figures_in_turns({threads: ([binary, "-q", "--threads", str(threads), "--wav", os.devnull, text],
                                          os.path.join(work, "none"))
                                for threads in THREAD_COUNTS}, THREAD_RUNS)
    one_wall, one_cpu = figures[1]
    for threads, (wall, cpu) in figures.items():
        speed_up = one_wall / wall
        goal = ""
        if threads == 8:
            goal = f">= {GOAL_EIGHT_THREADS_SPEED_UP} x"
        elif threads == DEFAULT_THREADS:
            goal = f"CPU <= {GOAL_DEFAULT_CPU_AGAINST_ONE} x one thread's"
        row(f"the prose text x {THREAD_TEXT_COPIES} ({megabytes:.0f} MB) to /dev/null, {threads} threads",
            f"{wall:.2f} s, CPU {cpu:.2f} s ({cpu / one_cpu:.2f} x one thread's): {speed_up:.2f} x, "
            f"efficiency {speed_up / threads:.2f}", goal)
    os.remove(text)


def web_rows(build):
    """The page's rows, from bench/web_bench.mjs in headless chromium."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "web_bench.mjs")
    output = subprocess.run(["node", script, build], check=True, stdout=subprocess.PIPE, text=True).stdout
    return json.loads(output)


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as file:
        match = re.search(r"model name\s*:\s*(.*)", file.read())
        if match:
            model = match.group(1).strip()
    return f"{model}, {os.cpu_count()} cores, {platform.system()} {platform.release()}"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-release"
    binary = os.path.join(build, "fm-lukija")
    speak_trace = os.path.join(build, "tests", "speak-trace")
    exe = os.path.join(build, "fm-lukija.exe")
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "data", "joona.txt")
    rows = []

    def row(what, figure, goal=""):
        rows.append((what, figure, goal))
        print(f"  {what}: {figure}", file=sys.stderr)

    with tempfile.TemporaryDirectory() as work:
        trace = Trace(speak_trace)
        prose = os.path.join(os.path.dirname(os.path.abspath(__file__)), "finnish_prose.txt")
        book = os.path.join(work, "book.txt")
        with open(book, "w", encoding="utf-8") as file:
            file.write(book_text(source))
        wav = os.path.join(work, "book.wav")
        speech = os.path.join(work, "espeak.wav")
        limit = os.path.join(work, "limit.bin")

        # The same text to WAV, in wall time, nothing else of the bench running.
        run([binary, "--wav", wav])
        wav_bytes = os.path.getsize(wav)
        rendered_s = wav_seconds(wav)
        samples = rendered_s * RATE_HZ
        run(["espeak-ng", "-v", "fi", "-f", book, "-w", speech])
        spoken_s = wav_seconds(speech)
        book_s = medians_in_turns({
            "fm-lukija": ([binary, "--wav", wav], wav),
            "espeak-ng": (["espeak-ng", "-v", "fi", "-f", book, "-w", speech], speech),
            "write": (plain_write(limit, wav_bytes), limit),
        }, SAME_TEXT_RUNS)
        row("the book to WAV, fm-lukija, wall time",
            f"{book_s['fm-lukija']:.3f} s, {rendered_s / book_s['fm-lukija']:.0f} x real time")
        row("the book to WAV, espeak-ng -v fi, wall time",
            f"{book_s['espeak-ng']:.3f} s, {spoken_s / book_s['espeak-ng']:.0f} x real time")
        row("the book, espeak-ng's wall time against fm-lukija's",
            f"{book_s['espeak-ng'] / book_s['fm-lukija']:.2f} x", f">= {GOAL_AGAINST_ESPEAK} x")

        prose_wav = os.path.join(work, "prose.wav")
        prose_speech = os.path.join(work, "prose-espeak.wav")
        prose_argv = ["espeak-ng", "-v", "fi", "-f", prose, "-w", prose_speech]
        run(prose_argv)
        run([binary, prose, "--wav", prose_wav])
        prose_s = medians_in_turns({"fm-lukija": ([binary, prose, "--wav", prose_wav], prose_wav),
                                    "espeak-ng": (prose_argv, prose_speech)}, PROSE_RUNS)
        row("the prose text to WAV, fm-lukija, wall time",
            f"{prose_s['fm-lukija']:.3f} s, {wav_seconds(prose_wav) / prose_s['fm-lukija']:.0f} x real time")
        row("the prose text to WAV, espeak-ng -v fi, wall time",
            f"{prose_s['espeak-ng']:.3f} s, {wav_seconds(prose_speech) / prose_s['espeak-ng']:.0f} x real time")
        row("the prose text, espeak-ng's wall time against fm-lukija's",
            f"{prose_s['espeak-ng'] / prose_s['fm-lukija']:.2f} x", f">= {GOAL_PROSE_AGAINST_ESPEAK} x")

        loudness_row(wav, speech, row)

        wav_rows([binary, "-q"], ["espeak-ng", "-v", "fi", "-f", book, "-w", speech], "the book", work, row)
        wav_rows([binary, "-q", prose], prose_argv, "the prose text", work, row)

        compressed_rows([binary, "-q"], book, "the book", work, row)
        compressed_rows([binary, "-q", prose], prose, "the prose text", work, row)
        thread_rows(binary, prose, work, row)

        row("the book's render against a plain write of its bytes (the limit)",
            f"{samples / book_s['fm-lukija'] / 1e6:.0f} M samples/s against {samples / book_s['write'] / 1e6:.0f} M/s, "
            f"{100 * book_s['write'] / book_s['fm-lukija']:.0f} %")

        for name, argv, output in [("the book to WAV", [binary, "--wav", wav], wav),
                                   ("the book to FLAC", [binary, "--wav", wav + ".flac"], wav + ".flac")]:
            half, end = peak_memory(argv, output)
            row(f"peak resident memory, {name}: at half the reading, at its end", f"{mib(half)}, {mib(end)}",
                f"< {GOAL_PEAK_MEMORY_MIB} MiB")
        half, end = peak_memory([binary, prose, "--wav", prose_wav + ".flac"], prose_wav + ".flac")
        row("peak resident memory, the prose text to FLAC: at half the reading, at its end", f"{mib(half)}, {mib(end)}",
            f"< {GOAL_PEAK_MEMORY_MIB} MiB")

        words_text = os.path.join(work, "words.txt")
        with open(prose, "rb") as file:
            prose_bytes = file.read()
        with open(words_text, "wb") as file:
            for _ in range(WORDS_TEXT_COPIES):
                file.write(prose_bytes)
        words_mb = len(prose_bytes) * WORDS_TEXT_COPIES / 1e6
        words_argv = [speak_trace, "words"]
        words_s = []
        for _ in range(WORDS_RUNS):
            start = time.perf_counter()
            run(words_argv, words_text)
            words_s.append(time.perf_counter() - start)
        row(f"speak-trace words over {words_mb:.0f} MB of the prose text, wall time",
            f"{statistics.median(words_s):.2f} s, {words_mb / statistics.median(words_s):.0f} MB/s",
            f">= {GOAL_WORDS_MB_S} MB/s")
        half, end = peak_memory(words_argv, None, words_text)
        row(f"peak resident memory, speak-trace words over {words_mb:.0f} MB: at half the text, at its end",
            f"{mib(half)}, {mib(end)}", f"< {GOAL_PEAK_MEMORY_MIB} MiB")
        os.remove(words_text)

        print("live readings run in the background, about nine minutes", file=sys.stderr)
        live_results, live_end = multiprocessing.Pipe()
        live_process = multiprocessing.Process(target=live_worker, args=(binary, [ns for ns, _ in trace.letters], live_end))
        live_process.start()

        renders = {"ym3812": rendered_s / book_s["fm-lukija"]}
        for core, runs in RENDER_RUNS.items():
            core_s = medians_in_turns({core: ([binary, "--wav", wav, "--core", core], wav)}, runs)
            renders[core] = rendered_s / core_s[core]
            row(f"the book to WAV, {core} core, wall time", f"{renders[core]:.0f} x real time")

        run([binary, "--wav", wav])
        with wave.open(wav, "rb") as file:
            rendered = array.array("h", file.readframes(int(RATE_HZ * (max(KEY_TIMES_S) + 5))))
        expected_s = trace.end_ns / 1e9
        difference_ms = (rendered_s - expected_s) * 1000
        row("rendered length against the trace's waits and write time",
            f"{rendered_s:.3f} s against {expected_s:.6f} s: {difference_ms:+.3f} ms, "
            f"{difference_ms / 1000 / expected_s * 1e6:+.2f} ppm")

        vgm = os.path.join(work, "book.vgm")
        run([binary, "--vgm", vgm])
        replay = os.path.join(work, "adplay.wav")
        adplay_argv = ["adplay", "-O", "disk", "-d", replay, "-o", "-q", "--mono", "--16bit", "-f", str(RATE_HZ), vgm]
        adplay_s = medians_in_turns({"adplay": (adplay_argv, replay)}, ADPLAY_RUNS)
        adplay = wav_seconds(replay) / adplay_s["adplay"]
        row("adplay (its default emulator), our VGM of the reading to WAV, wall time", f"{adplay:.0f} x real time")
        row("ym3812 render against adplay", f"{renders['ym3812'] / adplay:.2f}")

        after_step, total = [], []
        for key_at in KEY_TIMES_S:
            key_total, key_after = key_latency(binary, trace, rendered, key_at, work)
            total.append(key_total)
            after_step.append(key_after)
        row("key to silence at the device (40 dB down), live",
            f"{statistics.median(total):.0f} ms; {statistics.median(after_step):.0f} ms after the step ends",
            f"< {GOAL_AFTER_STEP_MS} ms after the step")

        live = live_results.recv()
        live_process.join()
        if isinstance(live, str):
            sys.exit(live)
        server = SoundServer(work)
        try:
            shares = through_server(server, {"fm-lukija": [binary],
                                             "espeak-ng": ["espeak-ng", "-v", "fi", "-f", book]})
            speechd_rows(server, os.path.join(build, "sd_fm-lukija"), work, row)
        finally:
            server.close()
        for name, (program, server_share) in shares.items():
            row(f"live reading through PulseAudio (null sink, {SERVER_RATE_HZ} Hz), {name} + the server, "
                f"CPU share of one core over {SERVER_SPAN_S} s",
                f"{program:.2f} % + {server_share:.2f} % = {program + server_share:.2f} %",
                "<= espeak-ng's" if name == "fm-lukija" else "")
        ours, theirs = (sum(shares[name]) for name in ("fm-lukija", "espeak-ng"))
        row("live through PulseAudio, fm-lukija's CPU with the server's against espeak-ng's",
            f"{ours / theirs:.2f}", "<= 1")
        row(f"live reading, SDL's dummy driver (no device, nothing played), CPU share of one core over the first "
            f"{LIVE_SPAN_S} s", f"{live['cpu']:.2f} %", f"< {GOAL_LIVE_CPU_PERCENT} %")
        row("live reading, peak resident memory", f"{live['rss'] / 1024:.1f} MiB")
        row(f"live drift, wall clock against the card's over the first {LIVE_SPAN_S} s",
            f"{live['span_drift']:+.2f} ms")
        row("live drift over the whole book", f"{live['book_drift']:+.2f} ms", f"< {GOAL_DRIFT_MS} ms")
        row("live, the one letter furthest off the first ones (jitter)", f"{live['worst_drift']:+.2f} ms")

        for web_row in web_rows(build):
            row(web_row["what"], web_row["figure"], web_row["goal"])

        row("host binary", f"{os.path.getsize(binary)} bytes")
        row("DOS .EXE", f"{os.path.getsize(exe)} bytes")
        # The build's own report of each segment's room, one line a segment.
        with open(exe + ".segments") as file:
            for line in file:
                segment, used, room, free = re.match(r"\S+ (.+?) (\d+) of (\d+) bytes in use, (\d+) free", line).groups()
                row(f"DOS .EXE, {segment}", f"{free} of {room} bytes free")

    width = max(len(what) for what, _, _ in rows)
    figure_width = max(len(figure) for _, figure, _ in rows)
    print(f"fm-lukija bench on {machine()}")
    print(f"{'measure':<{width}}  {'figure':<{figure_width}}  goal")
    for what, figure, goal in rows:
        print(f"{what:<{width}}  {figure:<{figure_width}}  {goal}".rstrip())


if __name__ == "__main__":
    main()
