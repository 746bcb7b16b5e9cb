# Thin front door: the real build is CMake (see CMakePresets.json).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WEB_JOBS ?= $(JOBS)
PORT ?= 8080
HOST ?= 127.0.0.1
PREFIX ?= /usr/local

.PHONY: play test deps build clean web serve install uninstall package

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

# Installs what the build made (nothing is built or fetched here) under PREFIX, or
# DESTDIR/PREFIX, stripped. Its list of files (with DESTDIR) is kept as build/installed-files.txt
# for `make uninstall`: cmake's own install_manifest.txt leaves DESTDIR out and is rewritten by
# every install, the tests' too.
install:
	@test -x build/dressup || { echo "nothing built yet: run make test (or make build) first" >&2; exit 1; }
	cmake --install build --prefix $(PREFIX) --strip
	sed 's#^#$(DESTDIR)#' build/install_manifest.txt > build/installed-files.txt

# Removes the files the last `make install` put in place, then the game's folders it leaves empty.
uninstall:
	@test -f build/installed-files.txt || { echo "no build/installed-files.txt: nothing installed from this build" >&2; exit 1; }
	xargs -r -d '\n' rm -f -- < build/installed-files.txt
	sed -n -E 's#^(.*/share/(doc/)?dressup)/.*#\1#p' build/installed-files.txt | sort -u | \
	  while read -r dir; do [ ! -d "$$dir" ] || find "$$dir" -depth -type d -empty -delete; done
	rm -f build/installed-files.txt

# A Debian package of the install: build/dressup_VERSION_ARCH.deb.
package: deps build
	cd build && cpack

build:
	cmake --preset default >/dev/null
	cmake --build build -j $(JOBS)

clean:
	rm -rf build build-clang build-asan
