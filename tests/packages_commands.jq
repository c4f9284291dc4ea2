# The commands in a shell syntax tree of `shfmt --tojson`, or in the tests that `ctest --show-only=json-v1` lists.
# Prints "C<TAB>command" for each word in a command's place, "F<TAB>name" for each function the code defines and
# "T<TAB>code" (base64) for code that a command takes as a string: the first argument of `trap`, `bash -c`'s.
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
# come between the options and the command.
def runners: {
  exec: ["-a"], command: [], builtin: [], env: ["-u", "-C", "-S"], nice: ["-n"], nohup: [], setsid: [],
  sudo: ["-u", "-g", "-C", "-D", "-h", "-p", "-r", "-t", "-U", "-T"],
  xargs: ["-a", "-d", "-E", "-I", "-L", "-n", "-P", "-s"], timeout: ["-k", "-s"],
  "xvfb-run": ["-e", "-f", "-n", "-p", "-s", "-w"]
};
def operands: {timeout: 1};

def commands:
  def after($runner; $operands):
    if length == 0 then empty
    elif .[0].s == null then (if .[0].maybe_none then .[1:] | after($runner; $operands) else empty end)
    elif .[0].s == "--" then .[1:] | commands
    elif (.[0].s | startswith("-")) and .[0].s != "-" then
      (if .[0].s | IN(runners[$runner][]) then .[2:] else .[1:] end) | after($runner; $operands)
    elif ($runner | IN("env", "sudo")) and (.[0].s | test("^[A-Za-z_][A-Za-z0-9_]*=")) then
      .[1:] | after($runner; $operands)
    elif $operands > 0 then .[1:] | after($runner; $operands - 1)
    else commands end;
  if length == 0 then empty
  elif .[0].s == null then (if .[0].maybe_none then .[1:] | commands else empty end)
  else
    .[0].s as $command
    | ($command | sub(".*/"; "")) as $name
    | "C\t\($command)",
      (if runners | has($name) then
         if $name == "command" and (.[1].s // "" | IN("-v", "-V")) then empty
         else .[1:] | after($name; operands[$name] // 0) end
       elif $name == "trap" then
         .[1] | select(. != null and (.s // "" | IN("-", "-p", "-l", "--") | not)) | "T\t\(.code | @base64)"
       elif ($name | IN("bash", "sh", "dash")) and .[1].s == "-c" then
         .[2] | select(. != null) | "T\t\(.code | @base64)"
       else empty end)
  end;

if $input == "tree" then
  .. | objects
  | (select(.Type == "FuncDecl") | "F\t\(.Name.Value)"),
    (select(.Type == "CallExpr" and .Args != null) | [.Args[] | word] | commands)
else
  .tests[] | .name as $test | .command // empty | [.[] | {s: ., code: .}] | commands | "\($test)\t\(.)"
end
