# make run   — installs what is missing, builds, starts the program
# make test  — installs what is missing, builds, runs every test
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@if [ -x build/$(PRESET)/app/karvelostructor ]; then \
	  build/$(PRESET)/app/karvelostructor $(ARGS); \
	else \
	  echo "The main window is not built yet: everything else was built."; \
	fi

test: build
	@scripts/run-tests

bench: build
	@build/$(PRESET)/bench/karvelo-bench

clean:
	rm -rf build
