#!/usr/bin/env python3
"""run-tidy.py FOLDER [--jobs N]: runs clang-tidy on each file of FOLDER's compile_commands.json; any finding fails.

Like ccache for the compiler, it keeps a note of each file that it checked clean, and skips that file next time while
nothing that can change its findings has changed. A note's name is a hash of all of that: clang-tidy's version, every
.clang-tidy from the file's folder up, the file's path, its exact compile commands, its text as clang's preprocessor
sees it through those commands, and the text of every file that this reads. Paths inside the project, the folder that
holds FOLDER, are hashed relative to it, so that a clone in another folder finds the notes of this one. Only a file
that clang-tidy checked with no output and exit status 0 gets a note.

The notes live in VEXARION_TIDY_CACHE, or else ${XDG_CACHE_HOME:-$HOME/.cache}/vexarion-tidy. CLANG_TIDY and
CLANG_PREPROCESSOR name the two tools, clang-tidy-16 and clang++-16 unless set. A cache folder that cannot be written
is left alone, with one warning, and every file is checked.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import threading

# Options of a compile command that write files or name its output, with how many arguments follow each.
OUTPUT_OPTIONS = {'-o': 1, '-c': 0, '-MD': 0, '-MMD': 0, '-MF': 1, '-MT': 1, '-MQ': 1}

# The line markers of the preprocessor's output, which name each file that it reads.
LINE_MARKER = re.compile(rb'^# \d+ "((?:[^"\\]|\\.)*)"', re.MULTILINE)

# What clang-tidy prints to the error stream about a file that has no finding of ours.
WARNINGS_GENERATED = re.compile(r'^\d+ warnings? generated\.$')

lock = threading.Lock()
file_hashes = {}


def warn(message):
    with lock:
        sys.stderr.write(f'run-tidy.py: {message}\n')


def file_hash(path):
    """The hash of a file's text, or of its absence, read once a run."""
    with lock:
        if path in file_hashes:
            return file_hashes[path]
    try:
        with open(path, 'rb') as file:
            digest = hashlib.sha256(file.read()).hexdigest()
    except OSError:
        digest = 'unreadable'
    with lock:
        file_hashes[path] = digest
    return digest


def compile_arguments(entry):
    return entry['arguments'] if 'arguments' in entry else shlex.split(entry['command'])


def preprocessor_command(preprocessor, arguments):
    """The compile command with clang's preprocessor in place of the compiler, printing to the output stream."""
    command = [preprocessor]
    index = 1
    while index < len(arguments):
        argument = arguments[index]
        if argument in OUTPUT_OPTIONS:
            index += 1 + OUTPUT_OPTIONS[argument]
            continue
        command.append(argument)
        index += 1
    # The compile commands are g++'s, and may name warnings that clang does not know.
    return command + ['-Wno-unknown-warning-option', '-Qunused-arguments', '-w', '-E', '-C']


def configs(path):
    """The .clang-tidy files that clang-tidy reads for a file: the nearest one, and those above it that it inherits."""
    texts = []
    folder = os.path.dirname(path)
    while True:
        config = os.path.join(folder, '.clang-tidy')
        if os.path.isfile(config):
            texts.append(f'{config} {file_hash(config)}')
        parent = os.path.dirname(folder)
        if parent == folder:
            return texts
        folder = parent


def key(path, entries, version, preprocessor, root):
    """The hash that names a file's note, or None where the preprocessor fails on it."""

    def portable(value):
        """The value with the project's own folder written as a name that is the same in every clone."""
        if isinstance(value, bytes):
            return value.replace(os.fsencode(root + os.sep), b'<project>/')
        if isinstance(value, str):
            return value.replace(root + os.sep, '<project>/')
        return [portable(item) for item in value]

    hashed = hashlib.sha256()
    hashed.update(json.dumps(portable([version, *configs(path), path])).encode())
    for entry in entries:
        directory = entry['directory']
        command = preprocessor_command(preprocessor, compile_arguments(entry))
        try:
            result = subprocess.run(command, cwd=directory, capture_output=True, check=False)
        except OSError:
            return None
        if result.returncode != 0:
            return None
        names = {re.sub(rb'\\(.)', rb'\1', name) for name in LINE_MARKER.findall(result.stdout)}
        read = sorted(os.path.normpath(os.path.join(directory, os.fsdecode(name)))
                      for name in names if not name.startswith(b'<'))
        hashes = [f'{name} {file_hash(name)}' for name in read]
        hashed.update(json.dumps(portable([directory, *command, *hashes])).encode())
        hashed.update(portable(result.stdout))
    return hashed.hexdigest()


class Cache:
    def __init__(self, folder):
        self.folder = folder
        self.usable = True
        try:
            os.makedirs(folder, exist_ok=True)
            with tempfile.NamedTemporaryFile(dir=folder):
                pass
        except OSError as error:
            self.disable(error)

    def disable(self, error):
        with lock:
            if not self.usable:
                return
            self.usable = False
        warn(f'checking without the cache, as {self.folder} cannot be written: {error}')

    def has(self, name):
        return self.usable and name is not None and os.path.exists(os.path.join(self.folder, name))

    def add(self, name):
        if not self.usable or name is None:
            return
        try:
            with tempfile.NamedTemporaryFile(dir=self.folder, delete=False) as note:
                temporary = note.name
            os.replace(temporary, os.path.join(self.folder, name))
        except OSError as error:
            self.disable(error)


def check(path, entries, build, tidy, version, preprocessor, cache):
    root = os.path.dirname(build)
    """Checks one file unless its note says it is unchanged. Returns whether it was skipped, and whether it passed."""
    before = key(path, entries, version, preprocessor, root)
    if cache.has(before):
        return True, True
    invocation = [tidy, f'-p={build}', '-quiet', path]
    try:
        result = subprocess.run(invocation, capture_output=True, text=True, errors='replace', check=False)
        status, output, errors = result.returncode, result.stdout, result.stderr
    except OSError as error:
        status, output, errors = 1, '', f'{error}\n'
    if status < 0:
        errors += f'{path}: terminated by signal {-status}\n'
    errors = ''.join(line for line in errors.splitlines(keepends=True) if not WARNINGS_GENERATED.match(line.strip()))
    with lock:
        sys.stdout.write(' '.join(invocation) + '\n' + output)
        sys.stdout.flush()
        sys.stderr.write(errors)
    clean = status == 0 and not output.strip() and not errors.strip()
    # A file that changed while it was checked is checked again next time.
    if clean and before is not None and key(path, entries, version, preprocessor, root) == before:
        cache.add(before)
    return False, clean


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('build', help='the build folder that holds compile_commands.json')
    parser.add_argument('-j', '--jobs', type=int, default=os.cpu_count())
    arguments = parser.parse_args()

    build = os.path.abspath(arguments.build)
    tidy = os.environ.get('CLANG_TIDY', 'clang-tidy-16')
    preprocessor = os.environ.get('CLANG_PREPROCESSOR', 'clang++-16')
    cache_home = os.environ.get('XDG_CACHE_HOME') or os.path.join(os.path.expanduser('~'), '.cache')
    cache = Cache(os.environ.get('VEXARION_TIDY_CACHE') or os.path.join(cache_home, 'vexarion-tidy'))
    version = subprocess.run([tidy, '--version'], capture_output=True, text=True, check=True).stdout

    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as file:
        database = json.load(file)
    files = {}
    for entry in database:
        path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
        files.setdefault(path, []).append(entry)

    with concurrent.futures.ThreadPoolExecutor(max(1, arguments.jobs)) as pool:
        results = list(pool.map(lambda item: check(*item, build, tidy, version, preprocessor, cache), files.items()))
    skipped = sum(1 for was_skipped, _ in results if was_skipped)
    failed = sum(1 for _, passed in results if not passed)
    print(f'clang-tidy: {len(results)} files, of which {skipped} unchanged since a clean check and'
          f' {len(results) - skipped} checked; {failed} with findings.')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
