#!/usr/bin/env python3
"""run-tidy.py FOLDER [--jobs N] [--unit-size N]: runs clang-tidy on each file of FOLDER's compile_commands.json; any
finding fails.

Most of clang-tidy's time on a file goes to the standard library and the other headers it includes, parsed and matched
again for every file. So files that share their compile command are first checked together, up to --unit-size (8) at a
time, as one text that holds each file in turn: the headers then cost once for them all. A quick reading of each file
(see Reading) keeps apart files that would clash when joined, such as two that each define the same name in their own
anonymous namespace, and otherwise fills units in order of the files' paths. A unit that passes clean clears all of its
files. A finding in a unit, including a clash that the reading missed, has the files that it points into checked alone
and the others together again, or the unit checked in halves where it points into none; down to single files, which
are checked as they stand. So every finding that is reported is one of a file checked on its own.

What joining can hide, as far as is known, is what the reading cannot see: a name that a macro declares where no
semicolon ends the macro's call, which a later file's word of the same spelling can make pass as used or mean otherwise;
and a global that one file initialises from another file's global, where that file comes earlier in the unit
(cppcoreguidelines-interfaces-global-init; no header here declares a variable extern, so it cannot happen today). The
analyzer follows each function of a unit on its own too, as it would in a file alone, not only from its callers in
other files.

A test file (one of tests/ that uses the test framework's macros) is checked with tests/support/TidyAssertions.h
included first, a plain form of the framework's assertions that the analyzer follows in about half the time, and is
joined only with other test files.

Like ccache for the compiler, it keeps a note of each file and unit that it checked clean, and skips it next time while
nothing that can change its findings has changed. A note's name is a hash of all of that: clang-tidy's version, every
.clang-tidy from the files' folder up, their paths, their exact compile commands, their text as clang's preprocessor
sees it through those commands, and the text of every file that this reads. Paths inside the project, the folder that
holds FOLDER, are hashed relative to it, so that a clone in another folder finds the notes of this one. Only a file
that clang-tidy checked with no output and exit status 0, or a unit whose halves each passed so, gets a note.

The notes live in VEXARION_TIDY_CACHE, or else ${XDG_CACHE_HOME:-$HOME/.cache}/vexarion-tidy. CLANG_TIDY and
CLANG_PREPROCESSOR name the two tools, clang-tidy-16 and clang++-16 unless set. A cache folder that cannot be written
is left alone, with one warning, and every file is checked.
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading

# Options of a compile command that write files or name its output, with how many arguments follow each.
OUTPUT_OPTIONS = {'-o': 1, '-c': 0, '-MD': 0, '-MMD': 0, '-MF': 1, '-MT': 1, '-MQ': 1}

# The line markers of the preprocessor's output, which name each file that it reads.
LINE_MARKER = re.compile(rb'^# \d+ "((?:[^"\\]|\\.)*)"', re.MULTILINE)

# The analyzer skips a function that it has already followed into from a caller; in a unit, that caller may be in
# another file, where the function would meet only that caller's arguments. So in a unit every function is also
# analyzed on its own, as it would be in a file of its own.
EVERY_FUNCTION_ON_ITS_OWN = ['-Xclang', '-analyzer-inlining-mode=all']

# The test framework's assertions in a plain form, which the analyzer follows in a fraction of the time that it takes
# through the framework's own (see that header). A file of tests/ that uses the framework is checked with it included
# first, and is joined only with files that are too.
ASSERTIONS = os.path.join('tests', 'support', 'TidyAssertions.h')
USES_TEST_FRAMEWORK = re.compile(r'\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|(?:EXPECT|ASSERT)_[A-Z_]+)\s*\(')

# An include of a file named in quotes.
QUOTED_INCLUDE = re.compile(r'^([ \t]*#[ \t]*include[ \t]*)"([^"\n]+)"', re.MULTILINE)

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


def portable_in(root, value):
    """The value with the project's own folder written as a name that is the same in every clone."""
    if isinstance(value, bytes):
        return value.replace(os.fsencode(root + os.sep), b'<project>/')
    if isinstance(value, str):
        return value.replace(root + os.sep, '<project>/')
    return [portable_in(root, item) for item in value]


def stamps(paths):
    """When and how each file was last written, to tell cheaply whether any changed meanwhile."""
    result = []
    for path in paths:
        try:
            status = os.stat(path)
            result.append((path, status.st_mtime_ns, status.st_size, status.st_ino))
        except OSError:
            result.append((path, None))
    return result


def key(paths, entries, version, preprocessor, root):
    """The hash that names the note of a file or a unit, and the stamps of the files that it rests on; or None and no
    stamps where the preprocessor fails on it."""

    def portable(value):
        return portable_in(root, value)

    hashed = hashlib.sha256()
    everything = set(paths)
    every_config = sorted({config for path in paths for config in configs(path)})
    hashed.update(json.dumps(portable([version, *every_config, *paths])).encode())
    for entry in entries:
        directory = entry['directory']
        command = preprocessor_command(preprocessor, compile_arguments(entry))
        try:
            result = subprocess.run(command, cwd=directory, capture_output=True, check=False)
        except OSError:
            return None, []
        if result.returncode != 0:
            return None, []
        names = {re.sub(rb'\\(.)', rb'\1', name) for name in LINE_MARKER.findall(result.stdout)}
        read = sorted(os.path.normpath(os.path.join(directory, os.fsdecode(name)))
                      for name in names if not name.startswith(b'<'))
        # A unit's joined text, which names its files by their full paths, counts through the preprocessor's output
        # alone; the files that it joins count as themselves.
        joined = os.path.normpath(os.path.join(directory, entry['file']))
        read = sorted((set(read) | set(paths)) - ({joined} - set(paths)))
        everything.update(read)
        hashes = [f'{name} {file_hash(name)}' for name in read]
        hashed.update(json.dumps(portable([directory, *command, *hashes])).encode())
        hashed.update(portable(result.stdout))
    return hashed.hexdigest(), stamps(sorted(everything))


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


def run_tidy(invocation, name, directory=None):
    """Runs clang-tidy once. Returns whether it passed clean, and what it printed but for its count of warnings."""
    try:
        result = subprocess.run(invocation, cwd=directory, capture_output=True, text=True, errors='replace',
                                check=False)
        status, output, errors = result.returncode, result.stdout, result.stderr
    except OSError as error:
        status, output, errors = 1, '', f'{error}\n'
    if status < 0:
        errors += f'{name}: terminated by signal {-status}\n'
    errors = ''.join(line for line in errors.splitlines(keepends=True) if not WARNINGS_GENERATED.match(line.strip()))
    return status == 0 and not output.strip() and not errors.strip(), output, errors


class Run:
    """What a run of the checks needs to know, and what it counts."""

    def __init__(self, build, tidy, version, preprocessor, cache):
        self.build, self.tidy, self.version, self.preprocessor, self.cache = build, tidy, version, preprocessor, cache
        self.root = os.path.dirname(build)
        self.units = os.path.join(build, 'tidy-units')
        self.checked = set()
        self.failed = set()

    def key(self, paths, entries):
        return key(paths, entries, self.version, self.preprocessor, self.root)

    def check_file(self, path, entries):
        """Checks one file as it stands unless its note says it is unchanged. Returns whether it passed."""
        before, read = self.key([path], entries)
        if self.cache.has(before):
            return True
        extra = [f'--extra-arg={argument}' for argument in entries[0].get('extra', [])]
        invocation = [self.tidy, f'-p={self.build}', '-quiet', *extra, path]
        clean, output, errors = run_tidy(invocation, path)
        with lock:
            self.checked.add(path)
            if not clean:
                self.failed.add(path)
            sys.stdout.write(' '.join(invocation) + '\n' + output)
            sys.stdout.flush()
            sys.stderr.write(errors)
        if clean:
            self.note(before, read)
        return clean

    def check_unit(self, unit):
        """Checks a unit's files together unless its note says they are unchanged, and splits it on any finding."""
        if len(unit.paths) == 1:
            return self.check_file(unit.paths[0], unit.entries[unit.paths[0]])
        try:
            entry = unit.write(self.units, self.root)
        except OSError as error:
            warn(f'checking {len(unit.paths)} files one by one, as their joined text cannot be written: {error}')
            return all([self.check_file(path, unit.entries[path]) for path in unit.paths])
        # clang-tidy takes its settings from the folders above the joined text; where those are not the files' own,
        # the files are checked alone.
        if configs(entry['file']) != configs(unit.paths[0]):
            return all([self.check_file(path, unit.entries[path]) for path in unit.paths])
        before, read = self.key(unit.paths, [entry])
        if self.cache.has(before):
            return True
        arguments = compile_arguments(entry)
        invocation = [self.tidy, '-quiet', entry['file'], '--', *arguments[1:]]
        clean, output, errors = run_tidy(invocation, entry['file'], entry['directory'])
        with lock:
            self.checked.update(unit.paths)
            sys.stdout.write(' '.join(invocation[:3]) + f'  # {len(unit.paths)} files together\n')
            sys.stdout.flush()
        # On a finding, its files are checked again in parts; if those are clean, so are the files, and the next run
        # need not join them again to find that out.
        if not clean and not all([self.check_unit(part) for part in unit.split(entry['file'], output + errors)]):
            return False
        self.note(before, read)
        return True

    def note(self, name, read):
        """Notes a clean check, unless a file that it rests on changed while it ran."""
        if name is not None and stamps([stamp[0] for stamp in read]) == read:
            self.cache.add(name)


class Unit:
    """Files with one compile command, to be checked as one text."""

    def __init__(self, directory, flags, paths, entries):
        self.directory, self.flags, self.paths, self.entries = directory, flags, paths, entries

    def part(self, paths):
        return Unit(self.directory, self.flags, paths, self.entries)

    def split(self, joined, output):
        """The parts to check again after a finding in the joined text: each file that a finding points into alone,
        and the others together; or, where no finding points into a file, the two halves."""
        lines = {int(line) for line in re.findall(rf'^{re.escape(joined)}:(\d+):\d+: ', output, re.MULTILINE)}
        found = [path for path, (first, last) in zip(self.paths, self.lines) if any(first <= n <= last for n in lines)]
        if not found:
            half = len(self.paths) // 2
            return [self.part(self.paths[:half]), self.part(self.paths[half:])]
        rest = [path for path in self.paths if path not in found]
        return [self.part([path]) for path in found] + ([self.part(rest)] if rest else [])

    def size(self):
        return sum(os.path.getsize(path) if os.path.exists(path) else 0 for path in self.paths)

    def write(self, folder, root):
        """Writes the joined text and returns its compile command. Each file's quoted includes that its own folder
        holds, which the compiler looks for there first, are written as full paths, so that they name the same files
        from the joined text. The #undef before each file starts the duplicate-include check anew."""
        # Named the same in every clone, as the notes are.
        within = portable_in(root, [self.directory, *self.flags, *self.paths])
        name = hashlib.sha256(json.dumps(within).encode()).hexdigest()[:16]
        target = os.path.join(folder, f'{name}.cpp')
        os.makedirs(folder, exist_ok=True)
        self.lines = []
        at = 1
        with open(target, 'w', encoding='utf-8', errors='surrogateescape') as file:
            for path in self.paths:
                with open(path, encoding='utf-8', errors='surrogateescape') as source:
                    text = source.read()
                own = os.path.dirname(path)

                def full(match, own=own):
                    found = os.path.normpath(os.path.join(own, match.group(2)))
                    return f'{match.group(1)}"{found}"' if os.path.isfile(found) else match.group(0)

                if not text.endswith('\n'):
                    text += '\n'
                file.write(f'#undef VEXARION_TIDY_UNIT  // {path}\n{QUOTED_INCLUDE.sub(full, text)}')
                lines = text.count('\n')
                self.lines.append((at + 1, at + lines))
                at += 1 + lines
        return {'directory': self.directory, 'file': target,
                'arguments': [*self.flags, *EVERY_FUNCTION_ON_ITS_OWN, '-c', target]}


# What a reading of a file's text looks at: its numbers, comments, literals and preprocessor lines (with their
# continuations), and its words and marks. A number comes first, so that its digit separators read as no literal.
COMMENT_OR_LITERAL = re.compile(r"(?<![\w.])\d[\w.']*|//[^\n]*|/\*.*?\*/|R\"([^(\s]{0,16})\(.*?\)\1\"|"
                                r'"(?:[^"\\\n]|\\.)*"|' r"'(?:[^'\\\n]|\\.)*'", re.DOTALL)
DIRECTIVE = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.MULTILINE)
DEFINE = re.compile(r'^[ \t]*#[ \t]*define[ \t]+(\w+)', re.MULTILINE)
PRAGMA = re.compile(r'^[ \t]*#[ \t]*pragma[ \t]+(?!once\b)', re.MULTILINE)
TOKEN = re.compile(r"\d[\w.']*|[A-Za-z_]\w*|::|\S")
WORD = re.compile(r'[A-Za-z_]\w*')
# Words that are never the name that a declaration declares.
KEYWORDS = frozenset("""alignas alignof auto bool char char8_t char16_t char32_t class concept const consteval constexpr
    constinit decltype double enum explicit extern final float friend inline int long mutable namespace noexcept
    operator override private protected public register requires short signed static static_assert struct template
    thread_local typedef typename union unsigned using virtual void volatile wchar_t delete default return
    true false nullptr this sizeof new co_await""".split())


def blank(match):
    """A comment as a space and a literal as a quote; a number as it stands."""
    text = match.group(0)
    if text[0].isdigit():
        return text
    return '"' if text[0] in '"R' else ' '


class Reading:
    """A rough reading of what a file declares at namespace scope, where a file joined after it in one text would meet
    it: the names it declares there (qualified by their namespaces), the names it brings in with using-declarations, the
    macros it defines, whether it leaks into what follows it (with a using-directive, a macro or a pragma), and every
    word it uses. Two files join in a unit when neither declares what the other does, no name that either declares,
    brings in or defines is a word of the other, and at most one leaks, which then goes last. So neither file can
    change what a name of the other means, nor make a declaration of the other that is unused there pass as used. What
    the reading misses that the compiler finds costs only a split of the unit (see Unit.split)."""

    def __init__(self, path, text):
        self.path = path
        bare = COMMENT_OR_LITERAL.sub(blank, text)
        self.macros = set(DEFINE.findall(bare))
        self.words = set(WORD.findall(bare))
        self.declared = set()
        self.introduced = set()  # the declared names that unqualified lookup can find
        self.internal = set()  # of those, the ones that no other file can mean, and that can go unused
        self.brought_in = set()  # the names of using-declarations
        self.opens_namespaces = False
        self.read(TOKEN.findall(DIRECTIVE.sub(' ', bare)))
        self.leaks = self.opens_namespaces or bool(self.macros) or bool(PRAGMA.search(bare))

    @staticmethod
    def of(path):
        try:
            with open(path, encoding='utf-8', errors='surrogateescape') as source:
                return Reading(path, source.read())
        except OSError:
            return Reading(path, '')

    def joins(self, other):
        if self.declared & other.declared or self.leaks and other.leaks:
            return False
        return self.keeps(other) and other.keeps(self)

    def keeps(self, other):
        """Whether nothing that this brings to the joined text is a word of OTHER, nor a name of OTHER's own what this
        opens a namespace to."""
        if self.opens_namespaces and any(name in self.words for name in other.introduced):
            return False
        return not any(name in other.words for name in (*self.internal, *self.brought_in, *self.macros))

    def read(self, tokens):
        """Walks the declarations at namespace scope, skipping the bodies of functions, classes and initialisers."""
        spaces = []
        declaration = []
        index = 0
        while index < len(tokens):
            token = tokens[index]
            index += 1
            if token == '{':
                if declaration[:1] == ['inline']:
                    declaration = declaration[1:]
                if declaration[:1] == ['namespace'] or declaration[:2] == ['extern', '"']:
                    spaces.append(''.join(token for token in declaration[1:] if token != '"'))
                else:
                    self.declare(declaration, spaces)
                    end = skip_braces(tokens, index)
                    if 'enum' in declaration and not {'class', 'struct'} & set(declaration):
                        self.note_enumerators(tokens[index:end - 1], spaces)
                    index = end
                declaration = []
            elif token == '}':
                if spaces:
                    spaces.pop()
                declaration = []
            elif token == ';':
                self.declare(declaration, spaces)
                declaration = []
            else:
                declaration.append(token)

    def declare(self, tokens, spaces):
        """Notes the names that one declaration at namespace scope declares."""
        prefix = ''.join(f'{space}::' for space in spaces if space)
        hidden = '' in spaces  # in an anonymous namespace
        while tokens[:1] == ['template'] and tokens[1:2] == ['<']:
            tokens = tokens[skip_angles(tokens, 1):]
        if not tokens:
            return
        head = tokens[:next((at for at, token in enumerate(tokens) if token in '(={'), len(tokens))]
        internal = hidden or bool({'static', 'const', 'constexpr'} & set(head))
        if tokens[0] == 'using':
            if tokens[1:2] == ['namespace']:
                self.opens_namespaces = True
            elif '=' in tokens:
                self.introduce(prefix, tokens[1:2], hidden)
            elif WORD.fullmatch(tokens[-1]):
                self.brought_in.add(tokens[-1])
            return
        if tokens[0] == 'namespace':  # an alias
            self.introduce(prefix, tokens[1:2], hidden)
            return
        for at, token in enumerate(tokens):
            if token in ('class', 'struct', 'union', 'enum'):
                names = [name for name in tokens[at + 1:] if WORD.fullmatch(name) and name not in KEYWORDS]
                self.introduce(prefix, names[:1], hidden)
                return
            if token not in KEYWORDS:
                break
        if tokens[0].isupper() and tokens[1:2] == ['(']:
            # A macro such as a test's, whose first words name what it defines.
            words = [token for token in tokens[2:skip_parentheses(tokens, 1)] if WORD.fullmatch(token)]
            self.declared.add(f'{prefix}({",".join(words[:2])})')
            return
        depth = angles = 0
        initialising = False
        for at, token in enumerate(tokens):
            if token in '([':
                depth += 1
            elif token in ')]':
                depth -= 1
            elif token == '<' and at and WORD.fullmatch(tokens[at - 1]):
                angles += 1
            elif token == '>' and angles:
                angles -= 1
            elif depth == 0 and angles == 0:
                if token == '=':
                    initialising = True
                elif token == ',':
                    initialising = False
                elif token == ':' and '(' in tokens[:at]:
                    return  # a constructor's initialisers follow
                elif token == 'operator':
                    self.declared.add(prefix + ''.join(tokens[at:]))
                    return
                elif (not initialising and WORD.fullmatch(token) and token not in KEYWORDS and
                      tokens[at + 1:at + 2] in ([], ['('], ['='], ['{'], ['['], [','], [':'])):
                    name = token
                    before = at
                    while before >= 2 and tokens[before - 1] == '::' and WORD.fullmatch(tokens[before - 2]):
                        name = f'{tokens[before - 2]}::{name}'
                        before -= 2
                    if name == token:
                        self.introduce(prefix, [name], internal)
                    else:
                        self.declared.add(prefix + name)  # a member of a class, defined outside it

    def note_enumerators(self, body, spaces):
        """Notes the enumerators of an enum whose names stand in the scope around it."""
        prefix = ''.join(f'{space}::' for space in spaces if space)
        depth = 0
        for at, token in enumerate(body):
            depth += {'(': 1, ')': -1, '{': 1, '}': -1}.get(token, 0)
            if depth == 0 and WORD.fullmatch(token) and (at == 0 or body[at - 1] == ','):
                self.introduce(prefix, [token], '' in spaces)

    def introduce(self, prefix, names, internal):
        self.declared.update(prefix + name for name in names)
        self.introduced.update(names)
        if internal:
            self.internal.update(names)


def skip_braces(tokens, index):
    """The index after the brace that closes the one before INDEX."""
    depth = 1
    while index < len(tokens) and depth:
        depth += {'{': 1, '}': -1}.get(tokens[index], 0)
        index += 1
    return index


def skip_angles(tokens, index):
    """The index after the > that closes the < at INDEX; a > within parentheses closes nothing."""
    angles = parentheses = 0
    while index < len(tokens):
        token = tokens[index]
        index += 1
        parentheses += {'(': 1, ')': -1}.get(token, 0)
        if parentheses == 0:
            angles += {'<': 1, '>': -1}.get(token, 0)
            if angles == 0:
                return index
    return index


def skip_parentheses(tokens, index):
    """The index of the parenthesis that closes the one at INDEX."""
    depth = 0
    while index < len(tokens):
        depth += {'(': 1, ')': -1}.get(tokens[index], 0)
        if depth == 0:
            return index
        index += 1
    return index


def flags_of(entry, path):
    """A compile command without its source file and what names its output, or None where it names no source."""
    arguments = compile_arguments(entry)
    flags = [arguments[0]]
    index = 1
    found = False
    while index < len(arguments):
        argument = arguments[index]
        if argument in OUTPUT_OPTIONS:
            index += 1 + OUTPUT_OPTIONS[argument]
            continue
        if os.path.normpath(os.path.join(entry['directory'], argument)) == path:
            found = True
        else:
            flags.append(argument)
        index += 1
    return flags if found else None


def units_of(files, size, root):
    """Groups the files into units: those with one compile command but for the file, up to SIZE at a time, each file in
    order of their paths going into the first unit that has room and that it would not clash with (see Reading). A file
    with more than one command, or under a .clang-tidy of its own below the project's, is one alone. The largest units
    come first, so that none is left to the end of the run."""
    groups = {}
    units = []
    top = os.path.join(root, '.clang-tidy')
    for path, entries in sorted(files.items()):
        flags = flags_of(entries[0], path) if len(entries) == 1 else None
        own_config = any(config.rsplit(' ', 1)[0] != top and config.startswith(root + os.sep)
                         for config in configs(path))
        if flags is None or own_config:
            units.append(Unit(None, None, [path], files))
            continue
        groups.setdefault((entries[0]['directory'], tuple(flags)), []).append(path)
    for (directory, flags), paths in groups.items():
        packed = []
        for path in paths:
            reading = Reading.of(path)
            into = next((unit for unit in packed if len(unit) < max(1, size) and
                         all(reading.joins(other) for other in unit)), None)
            if into is None:
                packed.append([reading])
            else:
                into.append(reading)
        for unit in packed:
            # A file that leaks into the rest of the text goes last, where no other file follows it.
            ordered = sorted(unit, key=lambda reading: reading.leaks)
            units.append(Unit(directory, list(flags), [reading.path for reading in ordered], files))
    return sorted(units, key=Unit.size, reverse=True)


def with_plain_assertions(path, entries, assertions, root):
    """A file's compile commands, with the plain form of the test framework's assertions included first where the file
    is one of tests/ that uses the framework."""
    if not path.startswith(os.path.join(root, 'tests') + os.sep) or len(entries) != 1:
        return entries
    try:
        with open(path, encoding='utf-8', errors='surrogateescape') as source:
            if not USES_TEST_FRAMEWORK.search(source.read()):
                return entries
    except OSError:
        return entries
    extra = ['-include', assertions]
    arguments = compile_arguments(entries[0])
    return [{**entries[0], 'arguments': [arguments[0], *extra, *arguments[1:]], 'extra': extra}]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('build', help='the build folder that holds compile_commands.json')
    parser.add_argument('-j', '--jobs', type=int, default=os.cpu_count())
    parser.add_argument('--unit-size', type=int, default=8, help='how many files are checked together at most')
    arguments = parser.parse_args()

    build = os.path.abspath(arguments.build)
    tidy = os.environ.get('CLANG_TIDY', 'clang-tidy-16')
    preprocessor = os.environ.get('CLANG_PREPROCESSOR', 'clang++-16')
    cache_home = os.environ.get('XDG_CACHE_HOME') or os.path.join(os.path.expanduser('~'), '.cache')
    cache = Cache(os.environ.get('VEXARION_TIDY_CACHE') or os.path.join(cache_home, 'vexarion-tidy'))
    version = subprocess.run([tidy, '--version'], capture_output=True, text=True, check=True).stdout
    run = Run(build, tidy, version, preprocessor, cache)

    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as file:
        database = json.load(file)
    files = {}
    for entry in database:
        path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
        files.setdefault(path, []).append(entry)
    assertions = os.path.join(run.root, ASSERTIONS)
    if os.path.isfile(assertions):
        files = {path: with_plain_assertions(path, entries, assertions, run.root) for path, entries in files.items()}
    units = units_of(files, arguments.unit_size, run.root)
    # The joined texts of the last run, whose files may since have changed, moved or gone.
    shutil.rmtree(run.units, ignore_errors=True)

    with concurrent.futures.ThreadPoolExecutor(max(1, arguments.jobs)) as pool:
        passed = list(pool.map(run.check_unit, units))
    checked = len(run.checked)
    print(f'clang-tidy: {len(files)} files, of which {len(files) - checked} unchanged since a clean check and'
          f' {checked} checked; {len(run.failed)} with findings.')
    return 0 if all(passed) and not run.failed else 1


if __name__ == '__main__':
    sys.exit(main())
