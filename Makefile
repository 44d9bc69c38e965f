# Two entry points: `make run` and `make test`. Both install what is missing first.
# `make package` builds the Debian package into $(BUILD).
# `make fuzz` runs each fuzz target for FUZZ_SECONDS (default 60), built with clang in build-fuzz.
BUILD ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build run test test-asan fuzz bench pictures package clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)

run: build
	./$(BUILD)/app/keycard

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j2

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKEYCARD_SANITIZE=ON -DKEYCARD_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j2

package: build
	@cmake --build $(BUILD) --target package

fuzz: deps
	./fuzz/run.sh

bench: build
	./$(BUILD)/bench/keycard_bench
	python3 bench/startup.py $(BUILD)

pictures: build
	./$(BUILD)/tools/draw_pictures catalog/pictures
	./$(BUILD)/tools/draw_pictures --icon packaging/icons

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
