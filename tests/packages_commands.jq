# The commands in a shell syntax tree of `shfmt --tojson`, or in the tests that `ctest --show-only=json-v1` lists.
# Prints "C<TAB>command" for each word in a command's place that a function of the shell may stand for,
# "X<TAB>command" for one that can only be a program (as after `command`, `env` or `find -exec`), "F<TAB>name" for each
# function that the code defines at its top, and, base64, "T<TAB>code" for code that the same shell runs from a string
# (`trap`'s first argument) and "S<TAB>code" for code that a new shell runs (`bash -c`'s, `env -S`'s).
# usage: jq -r --arg input tree|tests -f packages_commands.jq

# A word's text when it holds no expansion, else null.
def literal:
  if .Type == "Lit" then .Value | gsub("\\\\(?<c>.)"; .c)
  elif .Type == "SglQuoted" then .Value
  elif .Type == "DblQuoted" then [(.Parts // [])[] | literal] | if all(. != null) then join("") else null end
  else null end;

# A word's text with each expansion standing as a plain variable, to be read again as code.
def code:
  if .Type == "Lit" or .Type == "SglQuoted" then .Value
  elif .Type == "DblQuoted" then [(.Parts // [])[] | code] | join("")
  else "$_" end;

# "${list[@]}": it may hold no word at all, so the next word may be the command.
def every_element:
  if .Type == "DblQuoted" then (.Parts // []) | length == 1 and (.[0] | every_element)
  else .Type == "ParamExp" and (.Index.Parts[0].Value // "" | IN("@", "*")) end;

def word:
  .Parts as $parts
  | [$parts[] | literal] as $texts
  | if all($texts[]; . != null) then {s: ($texts | join(""))}
    else {s: null, maybe_none: ($parts | length == 1 and (.[0] | every_element))} end
  | .code = ([$parts[] | code] | join(""));

# Commands that run the command after their options, the options of theirs that take a value, and how many words
# come between the options and the command. What comes after them is a program, never a function of the shell.
def runners: {
  exec: ["-a"], command: [], builtin: [], nohup: [], setsid: [],
  env: ["-u", "--unset", "-C", "--chdir"], nice: ["-n", "--adjustment"],
  stdbuf: ["-i", "--input", "-o", "--output", "-e", "--error"], ionice: ["-c", "--class", "-n", "--classdata"],
  flock: ["-w", "--wait", "--timeout", "-E", "--conflict-exit-code"],
  sudo: ["-u", "--user", "-g", "--group", "-C", "--close-from", "-D", "--chdir", "-h", "--host", "-p", "--prompt",
    "-r", "--role", "-t", "--type", "-U", "--other-user", "-T", "--command-timeout"],
  xargs: ["-a", "--arg-file", "-d", "--delimiter", "-E", "-I", "-L", "-n", "--max-args", "-P", "--max-procs", "-s",
    "--max-chars", "--process-slot-var"],
  timeout: ["-k", "--kill-after", "-s", "--signal"],
  "xvfb-run": ["-e", "--error-file", "-f", "--auth-file", "-n", "--server-num", "-p", "--xauth-protocol", "-s",
    "--server-args", "-w", "--wait"]
};
def operands: {timeout: 1, flock: 1};
# The options of a shell that take a value.
def shell_options: ["-o", "+o", "-O", "+O", "--rcfile", "--init-file"];

# How many words an option takes, itself included, when $values are the options that take a value. In a cluster of
# short options such as -0n, only the last may take one, as the next word; in -uroot the rest is u's value.
def option_words($values):
  . as $option
  | if IN($values[]) then 2
    elif test("^[-+][^-]") then
      (first(range(1; length) | select("-" + $option[.:. + 1] | IN($values[]))) // null) as $at
      | if $at == length - 1 then 2 else 1 end
    else 1 end;

# Prints "C<TAB>command" for the command at the start of the words, which is not looked at when it is one of the
# functions named in $hidden, or "X<TAB>command" when $kind is X, for a word that can only name a program.
def commands($kind; $hidden):
  def program: commands("X"; []);
  def after($runner; $operands):
    if length == 0 then empty
    elif .[0].s == null then (if .[0].maybe_none then .[1:] | after($runner; $operands) else empty end)
    elif .[0].s == "--" then .[1:] | program
    elif $runner == "env" and (.[0].s | IN("-S", "--split-string")) then
      .[1] | select(. != null) | "S\t\(.code | @base64)"
    elif $runner == "env" and (.[0].s | test("^(-S|--split-string=)")) then
      "S\t\(.[0].code | sub("^(-S|--split-string=)"; "") | @base64)"
    elif (.[0].s | startswith("-")) and .[0].s != "-" then
      .[(.[0].s | option_words(runners[$runner])):] | after($runner; $operands)
    elif ($runner | IN("env", "sudo")) and (.[0].s | test("^[A-Za-z_][A-Za-z0-9_]*=")) then
      .[1:] | after($runner; $operands)
    elif $operands > 0 then .[1:] | after($runner; $operands - 1)
    else program end;
  # The words after a shell: the first one after its options is code when one of them is -c.
  def shell_string($c):
    if length == 0 or .[0].s == null then empty
    elif .[0].s | IN("--", "-") then (if $c then .[1] | select(. != null) | "S\t\(.code | @base64)" else empty end)
    elif .[0].s | test("^[-+]") then
      (.[0].s | test("^-[^-]*c")) as $has_c | .[(.[0].s | option_words(shell_options)):] | shell_string($c or $has_c)
    elif $c then "S\t\(.[0].code | @base64)"
    else empty end;
  if length == 0 then empty
  elif .[0].s == null then (if .[0].maybe_none then .[1:] | commands($kind; $hidden) else empty end)
  elif $kind == "C" and (.[0].s | IN($hidden[])) then empty
  else
    .[0].s as $command
    | ($command | sub(".*/"; "")) as $name
    | "\($kind)\t\($command)",
      (if runners | has($name) then
         if $name == "command" and (.[1].s // "" | IN("-v", "-V")) then empty
         else .[1:] | after($name; operands[$name] // 0) end
       elif $name == "trap" then
         .[1] | select(. != null and (.s // "" | IN("-", "-p", "-l", "--") | not)) | "T\t\(.code | @base64)"
       elif $name | IN("bash", "sh", "dash") then .[1:] | shell_string(false)
       elif $name == "find" then
         range(1; length) as $i | select(.[$i].s // "" | IN("-exec", "-execdir", "-ok", "-okdir")) | .[$i + 1:]
         | program
       else empty end)
  end;

# Walks a syntax tree. A function defined at the top, even inside an if or a loop, is printed as "F<TAB>name" and
# hides its name in the whole file; one defined inside another function hides it only in the outer function's body.
def walk($top; $hidden):
  if type == "array" then .[] | walk($top; $hidden)
  elif type != "object" then empty
  elif .Type == "FuncDecl" then
    (if $top then "F\t\(.Name.Value)" else empty end),
    ($hidden + [.Body | .. | objects | select(.Type == "FuncDecl") | .Name.Value]) as $inner
    | .Body | walk(false; $inner)
  else
    (select(.Type == "CallExpr" and .Args != null) | [.Args[] | word] | commands("C"; $hidden)),
    (.[] | walk($top; $hidden))
  end;

if $input == "tree" then walk(true; [])
else
  .tests[] | .name as $test | .command // empty | [.[] | {s: ., code: .}] | commands("X"; []) | "\($test)\t\(.)"
end
