# Thin front door: the real build is CMake (see CMakePresets.json).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WEB_JOBS ?= $(JOBS)
PORT ?= 8080
HOST ?= 127.0.0.1
PREFIX ?= /usr/local

.PHONY: play test deps build clean web serve install

play: deps build
	./scripts/play

test: deps build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The browser build: build-web/site, a static site (scripts/web/build).
web:
	JOBS=$(WEB_JOBS) ./scripts/web/build

# Serves the site on HOST:PORT (127.0.0.1:8080 by default) and prints the address;
# HOST=0.0.0.0 opens it to the network (a phone on the same network, see the README).
serve:
	@test -f build-web/site/index.html || { echo "no site yet: run make web first" >&2; exit 1; }
	HOST=$(HOST) node scripts/web/serve.mjs build-web/site $(PORT)

deps:
	./scripts/install-deps

# Installs the game, its assets and fonts, a desktop entry and an icon under PREFIX.
install: deps build
	cmake --install build --prefix $(PREFIX)

build:
	cmake --preset default >/dev/null
	cmake --build build -j $(JOBS)

clean:
	rm -rf build build-clang build-asan
