# The two entry commands: `make run` builds the program alone and reads the
# book aloud, `make test` builds everything and runs every test. Both install
# what is missing first. `make fuzz` runs
# each fuzz target for FUZZ_SECONDS from its checked-in corpus (FUZZ_FLAGS
# go to every target, e.g. -fork=8); what it adds goes to build/fuzz/corpus,
# the inputs that fail to build/fuzz/crashes. `make bench` prints the
# benchmark table from a release build of its own (doc/benchmarks.md).
# `make goldens` makes speak-trace's golden traces (tests/tools/speak_trace)
# again from the build and shows what changed in them.
# `make install` builds a release build of its own, then installs the
# program, stripped, its manual page, the DOS program and the
# speech-dispatcher module with its configuration under PREFIX;
# DESTDIR, when set, is put before every path. `make uninstall` removes what
# the last `make install` put, as its manifest lists it, DESTDIR again first.
# `make web` builds the page into build/web with Debian's emscripten (every
# build does, once emscripten is installed); `make web-serve` serves it on
# localhost, port WEB_PORT (8080).
BUILD ?= build
RELEASE_BUILD ?= build-release
BENCH_BUILD ?= $(RELEASE_BUILD)
SANITIZE_BUILD ?= build-sanitize
FUZZ_SECONDS ?= 60
WEB_PORT ?= 8080
FUZZ_FLAGS ?=
PREFIX ?= /usr/local
# Extra CMake settings, e.g. CMAKE_FLAGS=-DFM_LUKIJA_WERROR=ON (what CI uses).
CMAKE_FLAGS ?=
# The sub-makes of CMake's build say nothing of the folders they work in.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test test-notice goldens install uninstall dos-full-test fuzz bench clean web-deps web web-serve

all: build

deps:
	@bash tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $$(nproc)

run: configure
	@cmake --build $(BUILD) -j $$(nproc) --target fm-lukija
	./$(BUILD)/fm-lukija

# The host and text tests once more with the host program under
# AddressSanitizer and UBSan, in a build of their own. A test's preloaded
# library comes before the sanitizer's runtime, which is told to allow it;
# libvorbis leaks its encoder when a write fails, so leaks are not looked
# for; the sanitizer's own memory would fail the test of a bounded one, and
# a reading of 110 hours (37 GB through a pipe) would take minutes.
test: test-notice web-deps build
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFM_LUKIJA_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $$(nproc) --target fm-lukija host_tests unit_tests failing_close threads_at_exit speak-trace
	ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 ctest --test-dir $(SANITIZE_BUILD) --output-on-failure \
	    -j $$(nproc) -L 'host|text' -E 'InBoundedMemory|LongReading'

goldens: build
	@FM_LUKIJA_REMAKE_GOLDENS=1 ctest --test-dir $(BUILD) -R '^speak_trace\.' -j $$(nproc) >/dev/null
	@git diff --stat -- tests/tools/speak_trace
	@git --no-pager diff -- tests/tools/speak_trace

install: deps
	@cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $$(nproc) --target fm-lukija fm-lukija-exe sd_fm-lukija
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_BUILD) --prefix "$(PREFIX)" --strip

# Said before anything is installed, since the web group is large.
test-notice:
	@echo 'make test: the page and its browser tests need emscripten, chromium and node'
	@echo '(tools/install-deps web, about 1.2 GB where missing), beside the build packages.'

uninstall:
	@DESTDIR="$(DESTDIR)" cmake -D MANIFEST=$(RELEASE_BUILD)/install_manifest.txt -P tools/uninstall.cmake

web-deps:
	@bash tools/install-deps web

web: web-deps configure
	@cmake --build $(BUILD) --target web_page

web-serve: web
	node tools/web_serve.mjs $(BUILD)/web --port $(WEB_PORT)

# The whole reading in DOSBox (doc/dos.md); not part of `make test`.
dos-full-test: build
	cmake --build $(BUILD) --target dos-full-test

fuzz: build
	@for corpus in tests/fuzz/corpus/*/; do \
	    name=$$(basename $$corpus); \
	    mkdir -p $(BUILD)/fuzz/corpus/$$name $(BUILD)/fuzz/crashes; \
	    echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	    $(BUILD)/fuzz/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(BUILD)/fuzz/crashes/$$name- \
	        $(FUZZ_FLAGS) $(BUILD)/fuzz/corpus/$$name $$corpus || exit 1; \
	done

bench: web
	@bash tools/install-deps bench
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j $$(nproc) --target fm-lukija speak-trace fm-lukija-exe sd_fm-lukija
	python3 bench/bench.py $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(SANITIZE_BUILD)
