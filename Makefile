# make run   — installs what the program needs, builds the program, starts it
#              (ARGS="Projekt Süd.krv" opens that project; blanks are kept)
# make test  — installs what the tests need as well, builds everything, runs every test
PRESET ?= default
JOBS ?= $(shell nproc)
# The project file to open, handed to the program as one argument.
ARGS ?=
export ARGS

.PHONY: all deps deps-test configure build program run test bench clean

all: build

deps:
	@scripts/install-deps

deps-test:
	@scripts/install-deps --test

configure:
	@cmake --preset $(PRESET) >/dev/null

# The program and what it links, nothing else. (Each recipe configures after
# its packages are in, also under make -j.)
program: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS) --target karvelostructor

run: program
	@if [ -n "$$ARGS" ]; then \
	  exec build/$(PRESET)/app/karvelostructor "$$ARGS"; \
	else \
	  exec build/$(PRESET)/app/karvelostructor; \
	fi

# Everything: the program, the tests, the benchmarks and the tools.
build: deps-test
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)
	@cmake --build --preset $(PRESET) -j $(JOBS) --target karvelo-bench

# Builds what the tests need and runs them, stage by stage (scripts/run-tests
# prints each stage's wall time and the compiler cache's hit rate at the end).
test: deps-test
	@JOBS=$(JOBS) scripts/run-tests

bench: build
	@PRESET=$(PRESET) scripts/run-bench

clean:
	rm -rf build
