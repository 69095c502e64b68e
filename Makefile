# The two entry commands: `make run` reads the book aloud, `make test` runs
# every test. Both install what is missing and build first.
BUILD ?= build

.PHONY: all deps configure build run test dos-full-test clean

all: build

deps:
	@bash tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $$(nproc)

run: build
	./$(BUILD)/fm-lukija

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)

# The whole reading in DOSBox, some nine minutes; not part of `make test`.
dos-full-test: build
	cmake --build $(BUILD) --target dos-full-test

clean:
	rm -rf $(BUILD)
