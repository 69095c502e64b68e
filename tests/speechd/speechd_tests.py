#!/usr/bin/env python3
"""fm-lukija as a voice of speech-dispatcher.

The module installed as `make install` installs it; then, first, the module
alone, spoken to as the server speaks to it: its replies, its events in
order, its audio (the samples of the program's own render of the same
text), STOP. Then a speech-dispatcher of the test's own, in a folder of its
own with its runtime and configuration there, playing into a PulseAudio
null sink that the test starts: spd-say speaks Finnish through the module,
what the sink's monitor hears is the program's render of the same text, and
a STOP during a long text silences it. Figures are printed; the goals of
start and stop time are the benchmark's, the bounds here only catch a voice
that does not start or does not stop.

Usage: speechd_tests.py BUILD_DIR
"""

import math
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import wave

BUILD = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "build"
RATE_HZ = 49716
LOUD = 200  # a sample above the silence of the chip's reset


def samples_of_wav(path):
    with wave.open(path) as w:
        return list(struct.unpack(f"<{w.getnframes()}h", w.readframes(w.getnframes())))


def loud_span(samples):
    loud = [i for i, v in enumerate(samples) if abs(v) > LOUD]
    return (loud[0], loud[-1]) if loud else (None, None)


def envelope(samples, window=RATE_HZ // 100):
    """The RMS of each 10 ms."""
    return [math.sqrt(sum(v * v for v in samples[i:i + window]) / window)
            for i in range(0, len(samples) - window + 1, window)]


def likeness(heard, rendered):
    """Pearson's correlation of the two sounds' envelopes from their first
    loud sample, and the lengths of sound. Exact zeros are left out of both,
    and the envelopes forgive a few samples lost: a sink on a busy machine
    runs dry for a moment (it plays zeros between the samples it was given)
    and the server drops a few now and then. The module's samples
    themselves are checked one by one where it is spoken to alone."""
    heard = [v for v in heard if v != 0]
    rendered = [v for v in rendered if v != 0]
    a, a_end = loud_span(heard)
    b, b_end = loud_span(rendered)
    if a is None or b is None:
        return 0.0, 0, 0
    x, y = envelope(heard[a:a_end]), envelope(rendered[b:b_end])
    m = min(len(x), len(y))
    sx, sy = sum(x[:m]) / m, sum(y[:m]) / m
    num = sum((x[i] - sx) * (y[i] - sy) for i in range(m))
    den = math.sqrt(sum((v - sx) ** 2 for v in x[:m]) * sum((v - sy) ** 2 for v in y[:m]))
    return (num / den if den else 0.0), a_end - a, b_end - b


class Installed:
    """The build installed under a prefix of the test's own."""

    def __init__(self, folder):
        self.prefix = os.path.join(folder, "prefix")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.prefix], check=True,
                       stdout=subprocess.DEVNULL)
        self.program = os.path.join(self.prefix, "bin", "fm-lukija")
        self.module = os.path.join(self.prefix, "lib", "speech-dispatcher-modules", "sd_fm-lukija")
        self.config = os.path.join(self.prefix, "etc", "speech-dispatcher", "modules", "fm-lukija.conf")

    def render(self, folder, text, *options):
        path = os.path.join(folder, "render.wav")
        subprocess.run([self.program, "-q", *options, "-o", path, "--text", text], check=True)
        return samples_of_wav(path)


def unescaped(data):
    out = bytearray()
    i = 0
    while i < len(data):
        if data[i] == 0x7D:
            out.append(data[i + 1] ^ 0x20)
            i += 2
        else:
            out.append(data[i])
            i += 1
    return bytes(out)


class Module:
    """sd_fm-lukija spoken to as the server speaks to it."""

    def __init__(self, installed, env=None):
        self.process = subprocess.Popen([installed.module, installed.config], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, env=env)

    def send(self, text):
        self.process.stdin.write(text.encode())
        self.process.stdin.flush()

    def line(self):
        return self.process.stdout.readline()

    def command(self, command, data=None):
        self.send(command + "\n")
        replies = [self.line()]
        if data is not None:
            self.send("".join(line + "\n" for line in data) + ".\n")
            replies.append(self.line())
        return replies

    def events(self, until=(b"702 END\n", b"703 STOP\n", b"704 PAUSE\n"), on_event=None):
        """The events up to the message's end: (event or mark name, samples
        before it), and the samples at the end."""
        samples, events = [], []
        while True:
            line = self.line()
            if not line:
                raise AssertionError("the module ended")
            if line.startswith(b"705-AUDIO"):
                data = line[len(b"705-AUDIO") + 1:]
                while not data.endswith(b"\n705 AUDIO\n"):
                    data += self.line()
                raw = unescaped(data[:-len(b"\n705 AUDIO\n")])
                samples += struct.unpack(f"<{len(raw) // 2}h", raw)
                continue
            if line.startswith(b"705-"):
                continue
            if line.startswith(b"700-"):
                events.append((line[4:-1].decode(), len(samples)))
                continue
            if line == b"700 INDEX MARK\n":
                continue
            events.append((line.decode().strip(), len(samples)))
            if on_event:
                on_event(line)
            if line in until:
                return events, samples

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=10)
        self.process.stdout.close()


class ModuleAlone(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="fm-lukija-speechd-")
        cls.installed = Installed(cls.folder)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.module = Module(self.installed)
        self.module.send("INIT\n")
        self.assertTrue(self.module.line().startswith(b"299-"))
        self.assertEqual(self.module.line(), b"299 OK LOADED SUCCESSFULLY\n")
        self.assertEqual(self.module.command("AUDIO", ["audio_output_method=server"]),
                         [b"207 OK RECEIVING AUDIO SETTINGS\n", b"203 OK AUDIO INITIALIZED\n"])

    def tearDown(self):
        self.module.close()

    def speak(self, command, text):
        self.assertEqual(self.module.command(command, text.split("\n")),
                         [b"202 OK RECEIVING MESSAGE\n", b"200 OK SPEAKING\n"])
        return self.module.events()

    def test_replies(self):
        self.assertEqual(self.module.command("LIST VOICES"), [b"200-fm-lukija\tfi\tnone\n"])
        self.assertEqual(self.module.line(), b"200 OK VOICE LIST SENT\n")
        self.assertEqual(self.module.command("SET", ["rate=0", "volume=0", "punctuation_mode=none",
                                                     "language=fi", "synthesis_voice=NULL"]),
                         [b"203 OK RECEIVING SETTINGS\n", b"203 OK SETTINGS RECEIVED\n"])
        self.assertEqual(self.module.command("SET", ["rate=400"])[1], b"303 ERROR INVALID PARAMETER OR VALUE\n")
        self.assertEqual(self.module.command("NONSENSE"), [b"300 ERR UNKNOWN COMMAND\n"])
        self.assertEqual(self.module.command("QUIT"), [b"210 OK QUIT\n"])

    def test_what_is_heard_is_the_programs_reading(self):
        """The server's SSML, characters, keys and settings, each as the
        program reads the same text, its marks reported where they fall."""
        cases = [
            ("SPEAK", "<speak>Kokous alkaa klo 9.30.</speak>", [], "Kokous alkaa klo 9.30."),
            ("SPEAK", "<speak>Hyvää &amp;\n..piste. <mark name=\"m1\"/>Hyvää <mark name=\"m2\"/>päivää.</speak>",
             ["rate=50"], "<speak>Hyvää &amp; .piste. <mark name=\"m1\"/>Hyvää <mark name=\"m2\"/>päivää.</speak>"),
            ("CHAR", "k", ["rate=0"], "k"),
            ("CHAR", "space", [], "välilyönti"),
            ("KEY", "shift_a", [], "vaihto a"),
            ("KEY", "kp-enter", [], "numeronäppäimistön enter"),
            ("SPEAK", "<speak>Talo, piha.</speak>", ["punctuation_mode=all"], "Talo pilkku piha piste"),
            ("SPEAK", "<speak>Talo, piha.</speak>", ["punctuation_mode=none", "spelling_mode=on"],
             "t a l o , p i h a ."),
            ("SPEAK", "<speak>Talo.</speak>", ["spelling_mode=off"], "Talo."),
        ]
        for command, text, settings, same_as in cases:
            with self.subTest(text=text):
                if settings:
                    self.module.command("SET", settings)
                events, heard = self.speak(command, text)
                names = [name for name, _ in events]
                self.assertEqual(names[0], "701 BEGIN")
                self.assertEqual(names[-1], "702 END")
                rate = ["-r", "200"] if "rate=50" in settings else []
                rendered = self.installed.render(self.folder, same_as, "-m", *rate)
                self.assertTrue(heard == rendered[:len(heard)], "heard as rendered")
                self.assertGreater(len(heard), RATE_HZ // 10)
                if "m1" in names:
                    # The marks come after the first sentence, the one inside
                    # the second where it begins, which is read whole.
                    at = dict(events)
                    self.assertEqual(names[1:3], ["m1", "m2"])
                    self.assertEqual(at["m1"], at["m2"])
                    self.assertGreater(at["m1"], len(heard) // 3)
                    self.assertLess(at["m1"], len(heard) * 3 // 4)

    def test_stop_silences_a_long_text(self):
        long_text = "Tämä on pitkä teksti, joka jatkuu ja jatkuu vielä kauan. " * 20
        self.module.command("SPEAK", [long_text])
        audio_at_stop = []
        started = time.monotonic()

        def stop_after_a_second(line):
            if line == b"701 BEGIN\n":
                threading.Timer(1.0, lambda: (audio_at_stop.append(time.monotonic()), self.module.send("STOP\n"))).start()

        events, heard = self.module.events(on_event=stop_after_a_second)
        ended = time.monotonic()
        self.assertEqual(events[-1][0], "703 STOP")
        print(f"module: STOP to its 703 STOP {(ended - audio_at_stop[0]) * 1000:.1f} ms, "
              f"{len(heard) / RATE_HZ:.2f} s of sound sent in {ended - started:.2f} s", flush=True)
        self.assertLess(len(heard) / RATE_HZ, 3.0)
        # The next message speaks as any other.
        events, heard = self.speak("SPEAK", "Talo.")
        self.assertEqual(events[-1][0], "702 END")
        self.assertTrue(heard == self.installed.render(self.folder, "Talo.")[:len(heard)], "heard as rendered")


class SoundServer:
    """PulseAudio with a null sink at the chip's rate, and a speech-dispatcher
    that plays into it, in the test's folder; their processes ended at the
    close."""

    def __init__(self, folder, installed):
        self.folder = folder
        self.processes = []
        pulse = os.path.join(folder, "pulse")
        os.makedirs(pulse)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=pulse, PULSE_RUNTIME_PATH=pulse, HOME=folder,
                        PULSE_SERVER="unix:" + os.path.join(pulse, "native"),
                        SPEECHD_ADDRESS="unix_socket:" + os.path.join(folder, "speechd.sock"))
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.start(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                    "--log-target=stderr", "-L", f"module-null-sink sink_name=speech rate={RATE_HZ} channels=1",
                    "-L", "module-native-protocol-unix"], os.path.join(folder, "pulse.log"))
        self.wait_for(["pactl", "info"], "PulseAudio")
        config = os.path.join(folder, "config")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(f'LogLevel 3\nLogDir "{folder}"\nAudioOutputMethod "pulse"\nAudioPulseDevice "speech"\n'
                    f'DefaultModule fm-lukija\nDefaultLanguage "fi"\nSymbolsPreproc "char"\n'
                    f'AddModule "fm-lukija" "{installed.module}" "{installed.config}"\n')
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-S", os.path.join(folder, "speechd.sock"),
                    "-P", os.path.join(folder, "speechd.pid"), "-L", folder], os.path.join(folder, "speechd.out"))
        self.wait_for_socket(os.path.join(folder, "speechd.sock"))

    def start(self, argv, log):
        with open(log, "w") as out:
            self.processes.append(subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                                   stderr=subprocess.STDOUT, start_new_session=True))

    def wait_for(self, argv, name):
        deadline = time.monotonic() + 20
        while subprocess.run(argv, env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if time.monotonic() > deadline or any(p.poll() is not None for p in self.processes):
                self.close()
                raise AssertionError(f"{name} did not start; see {self.folder}")
            time.sleep(0.1)

    # spd-say would start a server of its own, not this one, if asked too
    # early.
    def wait_for_socket(self, path):
        deadline = time.monotonic() + 20
        while True:
            with socket.socket(socket.AF_UNIX) as connection:
                try:
                    connection.connect(path)
                    return
                except OSError:
                    pass
            if time.monotonic() > deadline or any(p.poll() is not None for p in self.processes):
                self.close()
                raise AssertionError(f"speech-dispatcher did not start; see {self.folder}")
            time.sleep(0.1)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()


class Monitor:
    """What the null sink plays, with the time each block came."""

    def __init__(self, server):
        self.process = subprocess.Popen(
            ["parec", "-d", "speech.monitor", f"--rate={RATE_HZ}", "--channels=1", "--format=s16le",
             "--latency-msec=5", "--raw"], env=server.env, stdout=subprocess.PIPE, start_new_session=True)
        self.blocks = []
        self.thread = threading.Thread(target=self.read)
        self.thread.start()

    def read(self):
        while True:
            block = self.process.stdout.read1(4096)
            if not block:
                return
            self.blocks.append((time.monotonic(), block))

    def sounding(self):
        if not self.blocks:
            return False
        block = self.blocks[-1][1]
        count = len(block) // 2
        return any(abs(v) > LOUD for v in struct.unpack(f"<{count}h", block[:count * 2]))

    def close(self, since=0.0):
        """The samples that came from since on, and when each came: what
        the sink still played of an earlier message is left out."""
        self.process.terminate()
        self.thread.join()
        self.process.wait()
        self.process.stdout.close()
        samples, times, rest = [], [], b""
        for at, block in self.blocks:
            block = rest + block
            count = len(block) // 2
            rest = block[count * 2:]
            if at >= since:
                samples += struct.unpack(f"<{count}h", block[:count * 2])
                times += [at] * count
        return samples, times


class ThroughSpeechDispatcher(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="fm-lukija-speechd-")
        cls.installed = Installed(cls.folder)
        cls.server = SoundServer(cls.folder, cls.installed)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def say(self, *arguments):
        return subprocess.run(["spd-say", "-o", "fm-lukija", "-l", "fi", *arguments], env=self.server.env,
                              check=True, timeout=60)

    def test_spd_say_speaks_finnish_through_the_module(self):
        text = "Kokous alkaa klo 9.30."
        # The server's first message after its start waits for the server's
        # own set-up, some half a second to 1.5 s here; the module's start is
        # what the second one shows.
        cold_asked = time.monotonic()
        monitor = Monitor(self.server)
        self.say("-w", "Hei.")
        cold, cold_times = monitor.close()
        cold_first, _ = loud_span(cold)
        self.assertIsNotNone(cold_first, "nothing was heard")
        print(f"spd-say: the server's first message sounds {(cold_times[cold_first] - cold_asked) * 1000:.0f} ms "
              "after its request", flush=True)
        monitor = Monitor(self.server)
        time.sleep(0.3)
        asked = time.monotonic()
        self.say("-w", text)
        time.sleep(0.3)
        heard, times = monitor.close(since=asked)
        rendered = self.installed.render(self.folder, text)
        words = subprocess.run([self.installed.program, "--words", "--text", text], check=True, capture_output=True,
                               text=True).stdout
        self.assertEqual(words, "Kokous alkaa kello yhdeksän kolmekymmentä.\n")
        alike, heard_length, rendered_length = likeness(heard, rendered)
        first, _ = loud_span(heard)
        self.assertIsNotNone(first, "nothing was heard")
        print(f"spd-say: first sound {(times[first] - asked) * 1000:.0f} ms after the request, "
              f"{heard_length / RATE_HZ:.3f} s heard, {rendered_length / RATE_HZ:.3f} s rendered, "
              f"correlation {alike:.6f}", flush=True)
        self.assertGreater(alike, 0.99)
        self.assertLess(abs(heard_length - rendered_length), RATE_HZ // 50)
        # spd-say's volume, 0, is the voice's own level.
        self.assertAlmostEqual(max(map(abs, heard)), max(map(abs, rendered)), delta=max(map(abs, rendered)) / 100)

    def test_stop_silences_a_long_text(self):
        monitor = Monitor(self.server)
        time.sleep(0.3)
        self.say("Tämä on pitkä teksti, joka jatkuu ja jatkuu vielä kauan. " * 20)
        time.sleep(1.5)
        # STOP while a sound is heard, not in a pause between words.
        deadline = time.monotonic() + 5
        while not monitor.sounding() and time.monotonic() < deadline:
            time.sleep(0.002)
        stopped = time.monotonic()
        subprocess.run(["spd-say", "-S"], env=self.server.env, check=True, timeout=10)
        time.sleep(1.0)
        heard, times = monitor.close()
        first, last = loud_span(heard)
        self.assertIsNotNone(first, "nothing was heard")
        after = times[last] - stopped
        print(f"spd-say -S: the last sound came from the sink's monitor {after * 1000:.0f} ms after the STOP, "
              f"{(last - first) / RATE_HZ:.2f} s of the text heard", flush=True)
        self.assertLess(after, 1.0)

    def test_the_module_plays_itself_where_the_server_names_an_output(self):
        """As an older server has it: AUDIO names PulseAudio, and the module
        plays through it."""
        module = Module(self.installed, self.server.env)
        try:
            module.send("INIT\n")
            module.line(), module.line()
            self.assertEqual(module.command("AUDIO", ["audio_output_method=pulse", "audio_pulse_device=speech"]),
                             [b"207 OK RECEIVING AUDIO SETTINGS\n", b"203 OK AUDIO INITIALIZED\n"])
            text = "Kokous alkaa klo 9.30."
            monitor = Monitor(self.server)
            time.sleep(0.3)
            asked = time.monotonic()
            module.command("SPEAK", [text])
            events, sent = module.events()
            time.sleep(0.3)
            heard, _ = monitor.close(since=asked)
            monitor = Monitor(self.server)
            self.assertEqual(events[-1][0], "702 END")
            self.assertEqual(sent, [])
            alike, heard_length, rendered_length = likeness(heard, self.installed.render(self.folder, text))
            print(f"the module's own PulseAudio stream: {heard_length / RATE_HZ:.3f} s heard, "
                  f"{rendered_length / RATE_HZ:.3f} s rendered, correlation {alike:.6f}", flush=True)
            self.assertGreater(alike, 0.95)

            module.command("SPEAK", ["Tämä on pitkä teksti, joka jatkuu ja jatkuu vielä kauan. " * 20])
            asked = []
            module.events(on_event=lambda line: line == b"701 BEGIN\n" and threading.Timer(
                1.0, lambda: (asked.append(time.monotonic()), module.send("STOP\n"))).start(),
                until=(b"703 STOP\n",))
            stopped = time.monotonic()
            time.sleep(0.3)
            heard, times = monitor.close()
            first, last = loud_span(heard)
            self.assertIsNotNone(first, "the second message was not heard")
            print(f"the module's own stream: STOP to its 703 STOP {(stopped - asked[0]) * 1000:.0f} ms, "
                  f"the last sound {(times[last] - asked[0]) * 1000:.0f} ms after it", flush=True)
        finally:
            module.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
