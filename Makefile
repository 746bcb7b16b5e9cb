# Thin front door: the real build is CMake (see CMakePresets.json).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test deps build clean

play: deps build
	./scripts/play

test: deps build
	ctest --test-dir build --output-on-failure -j $(JOBS)

deps:
	./scripts/install-deps

build:
	cmake --preset default >/dev/null
	cmake --build build -j $(JOBS)

clean:
	rm -rf build build-clang build-asan
