#!/usr/bin/env python3
"""Every program that the project runs comes from a package that a fresh Debian 12 gets when scripts/setup installs
the list: one in scripts/packages.txt, one that every Debian 12 has (Priority required, or Essential), or one that
these depend on (the first of alternatives; apt installs those, but not what a package only recommends).

Read: every shell script of the tree (a file whose #! line names bash, sh or dash, or named .sh or .bash), with a
shell parser; the #! line of every file of the tree; the tests' command lines, as CTest lists them; and what this
check runs itself. A program that is a shell script of a package is read too, where what its own package depends on
may be run as well. There, a command that names nothing on this machine is passed over, since a passing run cannot
have needed it, and so is code that the parser cannot read, with a line saying so.

Code in strings is read as code, each expansion in it standing as a plain variable: that of `bash -c`, `sh -c` or
`dash -c` (after any options), `env -S`, a trap and `eval`. After a command that runs another (one of RUNNERS, or
`find -exec`), the first word that names a program on this machine is the command it runs, and options, assignments
and expansions before it are passed over; a word that holds a space there is code (`flock -c`, `su -c`, `watch`),
unless it starts as an option does (`xvfb-run -s "+extension GLX -screen 0 8x8x24"`).
`"$(command -v NAME)"` in a command's place runs NAME, and `"${list[@]}"` there may hold no word.

A function hides its name in every file that a shell loads with the one that defines it: what that file sources, what
sources it, and what those source (found by the last part of the path); and, once exported, in the code of the new
shells they start; but not after a runner, which runs programs only. A function defined inside another one hides its
name only there.

Not seen: a command in a variable or an alias, code fed to a shell on its input (`bash -s`, a here-document), code
made by a command substitution, and, after a runner, a program that this machine lacks. After a runner, a program
named as an option's value (`sudo -u git cmd`), or as an argument of a command in a variable (`timeout 5 "$game"
file`), is taken for the command.

usage: packages_test.py SOURCE-FOLDER BUILD-FOLDER
"""
import json
import os
import re
import shutil
import subprocess
import sys
from typing import NamedTuple

RUNNERS = {"builtin", "chrt", "command", "env", "exec", "flock", "ionice", "nice", "nohup", "setsid", "stdbuf", "strace",
           "su", "sudo", "taskset", "time", "timeout", "valgrind", "watch", "xargs", "xvfb-run", "cmake -E env",
           "cmake -E time"}
SHELLS = {"bash": "bash", "sh": "posix", "dash": "posix"}
SHELL_LINE = re.compile(r"#!.*[/\s](ba|da)?sh(\s|$)")
ASSIGNMENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*=")
OWN_PROGRAMS = ["bash", "ctest", "dpkg-query", "shfmt"]


def run(*command, given=None):
    return subprocess.run(command, input=given, capture_output=True, text=True)


class Word:
    """A word of a command: its text when it holds no expansion (else None), and its text as code to read again."""

    def __init__(self, node=None, text=None):
        parts = node.get("Parts") or [] if node else []
        self.text, self.code = (text, text) if node is None else read_parts(parts)
        self.inside = parts[0].get("Parts") or [] if len(parts) == 1 and parts[0]["Type"] == "DblQuoted" else parts

    def may_be_empty(self):  # "${list[@]}"
        return len(self.inside) == 1 and self.inside[0]["Type"] == "ParamExp" and \
            Word(self.inside[0].get("Index") or {}).text in ("@", "*")

    def looked_up(self):  # the NAME of "$(command -v NAME)", `which NAME` or $(type -P NAME)
        if len(self.inside) != 1 or self.inside[0]["Type"] != "CmdSubst" or len(self.inside[0].get("Stmts", [])) != 1:
            return None
        command = self.inside[0]["Stmts"][0]["Cmd"]
        words = [Word(w).text for w in command.get("Args") or []] if command["Type"] == "CallExpr" else []
        if len(words) >= 2 and (words[:2] in (["command", "-v"], ["type", "-P"]) or words[0] == "which"):
            return words[-1]
        return None


def read_parts(parts, quoted=False):
    """The literal text of word parts (None when they hold an expansion), and their text as code."""
    texts, codes = [], []
    for part in parts:
        if part["Type"] == "DblQuoted":
            text, code = read_parts(part.get("Parts") or [], True)
        elif part["Type"] in ("Lit", "SglQuoted"):
            text = code = part.get("Value", "")
            if part["Type"] == "Lit":
                text = code = re.sub(r'\\([$`"\\\n])' if quoted else r"\\(.)", r"\1", text, flags=re.S)
        else:
            text, code = None, "$_"
        texts.append(text)
        codes.append(code)
    return (None if None in texts else "".join(texts)), "".join(codes)


def objects(node):
    if isinstance(node, (list, dict)):
        if isinstance(node, dict):
            yield node
        for value in node.values() if isinstance(node, dict) else node:
            yield from objects(value)


def top_functions(node):
    """The functions defined outside any other function."""
    if isinstance(node, dict) and node.get("Type") == "FuncDecl":
        return {node["Name"]["Value"]}
    values = node.values() if isinstance(node, dict) else node if isinstance(node, list) else []
    return set().union(*map(top_functions, values))


def exported_functions(tree):  # export -f NAME, declare -fx NAME
    names = set()
    for node in objects(tree):
        if node.get("Type") == "DeclClause":
            flags = "".join(Word(a["Value"]).text or "" for a in node.get("Args", []) if "Name" not in a)
            if "f" in flags and (node["Variant"]["Value"] == "export" or "x" in flags):
                names |= {a["Name"]["Value"] for a in node.get("Args", []) if "Name" in a}
    return names


def sourced_names(tree):  # the last part of each path that `source` or `.` reads
    return {Word(n["Args"][1]).code.rsplit("/", 1)[-1] for n in objects(tree) if n.get("Type") == "CallExpr" and
            len(n.get("Args") or []) > 1 and Word(n["Args"][0]).text in ("source", ".")}


class Scope(NamedTuple):
    dialect: str
    functions: frozenset  # the names that a function stands for
    exported: frozenset  # those that a new shell started here sees


PROGRAMS = Scope("bash", frozenset(), frozenset())  # where no function is defined


def parse(code, dialect):
    """A syntax tree of shell code, or the parser's complaint as a string."""
    parsed = run("shfmt", "-ln", dialect, "--tojson", given=code)
    return json.loads(parsed.stdout) if parsed.returncode == 0 else " ".join(parsed.stderr.split())


def first_line(path):
    with open(path, "rb") as stream:
        return stream.readline().decode(errors="replace").strip()


def dialect_of(first):
    shell = SHELL_LINE.match(first)
    return "posix" if shell and shell.group(1) != "ba" else "bash"


def is_program(name):
    return os.path.isfile(name) and os.access(name, os.X_OK) if "/" in name else shutil.which(name) is not None


class Reader:
    """Gathers the commands that one file, or one test, runs."""

    def __init__(self, where, unreadable):
        self.where, self.unreadable, self.commands = where, unreadable, set()

    def read(self, code, scope):
        tree = parse(code, scope.dialect)
        if isinstance(tree, str):
            self.unreadable(f"{self.where} cannot be read: {tree}")
        else:
            self.walk(tree, scope._replace(functions=scope.functions | top_functions(tree)))

    def shebang(self, first):
        self.command([Word(text=w) for w in first[2:].split()], PROGRAMS, program_only=True)

    def walk(self, node, scope):
        if isinstance(node, list):
            for item in node:
                self.walk(item, scope)
        elif isinstance(node, dict):
            if node.get("Type") == "FuncDecl":
                inner = {n["Name"]["Value"] for n in objects(node["Body"]) if n.get("Type") == "FuncDecl"}
                scope = scope._replace(functions=scope.functions | inner)
            elif node.get("Type") == "CallExpr" and node.get("Args"):
                self.command([Word(w) for w in node["Args"]], scope)
            for value in node.values():
                self.walk(value, scope)

    def command(self, words, scope, program_only=False):
        while words and words[0].text is None and words[0].may_be_empty():
            words = words[1:]
        name = (words[0].text or words[0].looked_up()) if words else None
        if not name or name in scope.functions and words[0].text and not program_only:
            return
        self.commands.add(name)
        base, rest = name.rsplit("/", 1)[-1], words[1:]
        args = [w.text for w in rest]
        new_shell = scope._replace(functions=scope.exported)
        if words[0].text is None or base == "command" and args[:1] in (["-v"], ["-V"]):
            return
        if base in RUNNERS or " ".join([base] + [a or "" for a in args[:2]]) in RUNNERS:
            self.runner(base, rest if base in RUNNERS else rest[2:], new_shell)
        elif base in SHELLS:
            at, code = 0, False
            while at < len(rest) and re.match(r"[-+].", args[at] or "") and args[at] != "--":
                code = code or bool(re.match(r"-[^-]*c", args[at]))
                at += 2 if args[at] in ("--rcfile", "--init-file") or re.match(r"[-+][^-]*[oO]$", args[at]) else 1
            at += at < len(rest) and args[at] in ("-", "--")
            if code and at < len(rest):
                self.read(rest[at].code, new_shell._replace(dialect=SHELLS[base]))
        elif base == "trap" and rest:
            code = rest[1] if args[0] == "--" and len(rest) > 1 else rest[0]
            if code.text not in ("-", "-p", "-l", "--"):
                self.read(code.code, scope)
        elif base == "eval" and rest:
            self.read(" ".join(w.code for w in rest), scope)
        elif base == "find":
            for at, arg in enumerate(args):
                if arg in ("-exec", "-execdir", "-ok", "-okdir"):
                    self.command(rest[at + 1:], new_shell, program_only=True)

    def runner(self, base, words, new_shell):
        for at, word in enumerate(words):
            if base == "env" and re.match(r"-S|--split-string", word.code):
                split = re.sub(r"^(-S|--split-string=?)", "", word.code)
                return self.read(split or (words[at + 1].code if at + 1 < len(words) else ""), PROGRAMS)
            if word.code[:1] not in ("-", "+") and not ASSIGNMENT.match(word.code) and re.search(r"\s", word.code):
                return self.read(word.code, new_shell._replace(dialect="bash"))
            text = word.text
            if word.looked_up() or text and text[0] != "-" and not ASSIGNMENT.match(text) and is_program(text):
                return self.command(words[at:], new_shell, program_only=True)


class Packages:
    """What dpkg knows: the packages every Debian 12 has, what each depends on, and who installs a file."""

    def __init__(self):
        self.everywhere, self.depends, self.owners = set(), {}, {}
        fields = "${Package}\t${Priority}\t${Essential}\t${Depends}, ${Pre-Depends}\n"
        for line in run("dpkg-query", "-W", "-f", fields).stdout.splitlines():
            package, priority, essential, depends = line.split("\t")
            if priority == "required" or essential == "yes":
                self.everywhere.add(package)
            # "a (>= 1) | b, c:any": a and c
            firsts = {re.sub(r"\(.*?\)|:\S+|\s", "", d.split("|")[0]) for d in depends.split(",")} - {""}
            self.depends.setdefault(package, set()).update(firsts)

    def closure(self, packages):
        """The packages given and every package that they depend on."""
        seen, queue = set(), list(packages)
        while queue:
            package = queue.pop()
            if package not in seen:
                seen.add(package)
                queue += self.depends.get(package, set())
        return seen

    def learn_owners(self, paths):
        """Finds who installs each path, by every name the file has: a link's target, and /bin beside /usr/bin."""
        names_of = {}
        for path in set(paths) - self.owners.keys():
            self.owners[path] = set()
            for name in {path, os.path.realpath(path)}:
                for file in (name, name[4:] if name.startswith("/usr/") else "/usr" + name):
                    names_of.setdefault(file, []).append(path)
        # "git: /usr/bin/git", "a:amd64, b:amd64: /usr/lib/x", and lines on diversions
        for line in run("dpkg-query", "-S", "--", *names_of).stdout.splitlines() if names_of else []:
            if not re.match(r"(local )?diversion ", line):
                owners, file = line.rsplit(": ", 1)
                for path in names_of.get(file, []):
                    self.owners[path] |= {re.sub(":.*", "", o.strip()) for o in owners.split(",")}


def project_scripts(build, complaints):
    """Reads the #! line of every file of the tree. Gives the commands of those lines, and each shell script's syntax
    tree and dialect."""
    skipped = {".git", "build", os.path.basename(build)}
    runs, trees = set(), {}
    for folder, folders, files in os.walk("."):
        folders[:] = sorted(f for f in folders if f not in skipped and not f.startswith("build-"))
        for path in sorted(os.path.join(folder, file)[2:] for file in files):
            first = first_line(path)
            if first.startswith("#!"):
                reader = Reader(path, complaints.append)
                reader.shebang(first)
                runs |= {(path, c) for c in reader.commands}
            if SHELL_LINE.match(first) or path.endswith((".sh", ".bash")):
                tree = parse(open(path, errors="replace").read(), dialect_of(first))
                if isinstance(tree, str):
                    complaints.append(f"{path} cannot be read: {tree}")
                else:
                    trees[path] = tree, dialect_of(first)
    return runs, trees


def main(source, build):
    source, build = os.path.realpath(source), os.path.realpath(build)
    os.chdir(source)
    complaints, notes = [], []
    runs, trees = project_scripts(build, complaints)
    if len(trees) < 3:
        complaints.append(f"found only {len(trees)} shell scripts")
    by_name = {}
    for path in trees:
        by_name.setdefault(os.path.basename(path), []).append(path)
    loads = {}  # each script, what it sources, and what those source
    for path in trees:
        loads[path], queue = set(), [path]
        while queue:
            sourced = queue.pop()
            if sourced not in loads[path]:
                loads[path].add(sourced)
                queue += [p for name in sourced_names(trees[sourced][0]) for p in by_name.get(name, [])]
    for path, (tree, dialect) in trees.items():  # every script that one shell loads with this one shares its functions
        together = set().union(*(files for files in loads.values() if path in files))
        functions = set().union(*(top_functions(trees[p][0]) for p in together))
        exported = set().union(*(exported_functions(trees[p][0]) for p in together))
        reader = Reader(path, complaints.append)
        reader.walk(tree, Scope(dialect, frozenset(functions), frozenset(exported)))
        if not reader.commands:
            complaints.append(f"{path} seems to run no command at all")
        runs |= {(path, c) for c in reader.commands}
    runs |= {(os.path.relpath(__file__, source), c) for c in OWN_PROGRAMS}

    # The tests' own command lines: a command such as xvfb-run runs the next one, and ctest names no script by itself.
    tests = json.loads(run("ctest", "--test-dir", build, "--show-only=json-v1").stdout or "{}").get("tests", [])
    if not tests:
        complaints.append(f"CTest lists no test in {build}")
    for test in tests:
        reader = Reader(f"the test {test['name']}", complaints.append)
        reader.command([Word(text=w) for w in test.get("command") or []], PROGRAMS, program_only=True)
        runs |= {(reader.where, c) for c in reader.commands}

    # Files of the project and of its build, where the build may have been made from another copy of the same source.
    cache = f"{build}/CMakeCache.txt"
    roots = [source, build] + re.findall(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$",
                                         open(cache).read() if os.path.exists(cache) else "", re.M)
    builtins = set(run("bash", "-c", "compgen -b; compgen -k").stdout.split())
    packages = Packages()
    listed = {line.strip() for line in open("scripts/packages.txt") if line.strip() and not line.startswith("#")}
    installed = packages.closure(listed | packages.everywhere)
    # Each command, where it is run, and the package script that runs it (None for the project).
    pending = sorted((where, command, None) for where, command in runs if command not in builtins and not (
        "/" in command and not command.startswith("/") or any(command.startswith(r + "/") for r in roots)))
    paths_of, verdict, package_scripts, checked = {}, {}, {}, 0
    while pending:
        round_, pending = pending, []
        for _, command, _ in round_:
            paths_of.setdefault(command, [command] if command.startswith("/") and is_program(command) else [
                os.path.join(d, command) for d in os.environ["PATH"].split(":")
                if "/" not in command and is_program(os.path.join(d, command))])
        packages.learn_owners(p for paths in paths_of.values() for p in paths)
        for where, command, context in round_:
            paths = paths_of[command]
            if context and (not paths or command in builtins):
                continue
            checked += 1
            if (command, context) not in verdict:
                owners = sorted(set().union(*(packages.owners[p] for p in paths)))
                verdict[command, context] = ""
                if not paths:
                    verdict[command, context] = ", which is not on this machine, so its package is unknown"
                elif not owners:
                    verdict[command, context] = f", which is {' '.join(paths)}, a file of no package"
                elif not set(owners) & (installed | (package_scripts[context][1] if context else set())):
                    verdict[command, context] = \
                        f" (package{'s' if len(owners) > 1 else ''} {' '.join(owners)}), which is neither in " \
                        "scripts/packages.txt, nor in every Debian 12 (Priority required or Essential), nor one " \
                        f"that {package_scripts[context][0] + ' depends' if context else 'these depend'} on"
                # A package's own shell script: what it runs is needed too.
                script = os.path.realpath(paths[0]) if paths else ""
                first = first_line(script) if script else ""
                if owners and script not in package_scripts and SHELL_LINE.match(first):
                    package_scripts[script] = " ".join(owners), packages.closure(owners)
                    reader = Reader(script, notes.append)
                    reader.shebang(first)
                    reader.read(open(script, errors="replace").read(), PROGRAMS._replace(dialect=dialect_of(first)))
                    pending += [(script, c, script) for c in sorted(reader.commands)]
            if verdict[command, context]:
                complaints.append(f"{where} runs {command}{verdict[command, context]}")

    if checked < 10:
        complaints.append(f"only {checked} commands were checked")
    print("".join(f"passed over: {note}\n" for note in notes), end="")
    print("\n".join(complaints), file=sys.stderr)
    if not complaints:
        print(f"checked {checked} commands in {len(trees)} scripts, the tests and {len(package_scripts)} script(s) "
              "of packages")
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
