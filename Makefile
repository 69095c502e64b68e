# The two entry commands: `make run` reads the book aloud, `make test` runs
# every test. Both install what is missing and build first. `make fuzz` runs
# each fuzz target for FUZZ_SECONDS from its checked-in corpus (FUZZ_FLAGS
# go to every target, e.g. -fork=8); what it adds goes to build/fuzz/corpus,
# the inputs that fail to build/fuzz/crashes. `make bench` prints the
# benchmark table from a release build of its own, some ten minutes.
# `make goldens` makes speak-trace's golden traces (tests/tools/speak_trace)
# again from the build and shows what changed in them.
# `make install` builds, then installs the program, its manual page and the
# DOS program under PREFIX; DESTDIR, when set, is put before every path.
# `make web` builds the page into build/web with Debian's emscripten (every
# build does, once emscripten is installed); `make web-serve` serves it on
# localhost, port WEB_PORT (8080).
BUILD ?= build
BENCH_BUILD ?= build-release
FUZZ_SECONDS ?= 60
WEB_PORT ?= 8080
FUZZ_FLAGS ?=
PREFIX ?= /usr/local
# Extra CMake settings, e.g. CMAKE_FLAGS=-DFM_LUKIJA_WERROR=ON (what CI uses).
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test goldens install dos-full-test fuzz bench clean web-deps web web-serve

all: build

deps:
	@bash tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $$(nproc)

run: build
	./$(BUILD)/fm-lukija

test: web-deps build
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)

goldens: build
	@FM_LUKIJA_REMAKE_GOLDENS=1 ctest --test-dir $(BUILD) -R '^speak_trace\.' -j $$(nproc) >/dev/null
	@git diff --stat -- tests/tools/speak_trace
	@git --no-pager diff -- tests/tools/speak_trace

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

web-deps:
	@bash tools/install-deps web

web: web-deps configure
	@cmake --build $(BUILD) --target web_page

web-serve: web
	node tools/web_serve.mjs $(BUILD)/web --port $(WEB_PORT)

# The whole reading in DOSBox, some nine minutes; not part of `make test`.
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
	@cmake --build $(BENCH_BUILD) -j $$(nproc) --target fm-lukija speak-trace fm-lukija-com
	python3 bench/bench.py $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
