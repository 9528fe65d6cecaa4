# Run by gdb over debuggee.cpp's program, with valdoran_printers.py loaded:
#   gdb -batch -nx -ex 'source valdoran_printers.py' -x check_printers.py debuggee [core]
# With a live process it checks what the properties print, writes a core
# file where VALDORAN_CORE_FILE names one, then checks one `step` from each
# line marked `// step:`, the backtrace there and a `finish` from there,
# each line reached by stepping through main or, where
# VALDORAN_BREAK_ON_LINES is set, by a breakpoint on it. On that core file
# it checks what they print where no getter can be called. Exits gdb with
# status 1 if any check fails.

import os
import re
import tempfile
import traceback

import gdb


def error(message):
    """What `printed` gives for an expression that gdb refuses with `message`."""
    return "error: " + message


def not_called(call, reason="no live process"):
    return error("%s not called: %s" % (call, reason))


# What `print <expression>` shows in main, stopped in inspect(): in a live
# process, and on a core file, where no getter can be called (None: as in a
# live process). `@person` stands for that owner's address, `@body` and the
# like for what ADDRESSES names.
PRINTS = [
    ("person.Age", "42", "<Person::age() not called: no live process; owner @person>"),
    ("/x person.Age", "0x2a", "<Person::age() not called: no live process; owner @person>"),
    ("person.Name", '"Ada"', "<Person::name() not called: no live process; owner @person>"),
    ("person.Note", "<write-only: Person::note>", None),
    ("person",
     '{my_age = 42, my_note = 0, my_name = "Ada", Age = 42, Name = "Ada", '
     "Note = <write-only: Person::note>}",
     '{my_age = 42, my_note = 0, my_name = "Ada", '
     "Age = <Person::age() not called: no live process; owner @person>, "
     "Name = <Person::name() not called: no live process; owner @person>, "
     "Note = <write-only: Person::note>}"),
    ("linked.Age", "7", "<Linked::age() not called: no live process; owner @linked>"),
    ("linked.Name", '"Bob"', "<Linked::name() not called: no live process; owner @linked>"),
    ("linked.Note", "<write-only: Linked::note>", None),
    ("linked.LooseAge", "<unbound>", None),
    ("linked.LooseNote", "<unbound>", None),
    ("linked",
     '{my_age = 7, my_note = 0, my_name = "Bob", Age = 7, Name = "Bob", '
     "Note = <write-only: Linked::note>, LooseAge = <unbound>, LooseNote = <unbound>}",
     '{my_age = 7, my_note = 0, my_name = "Bob", '
     "Age = <Linked::age() not called: no live process; owner @linked>, "
     "Name = <Linked::name() not called: no live process; owner @linked>, "
     "Note = <write-only: Linked::note>, LooseAge = <unbound>, LooseNote = <unbound>}"),
    ("linked.Age.get()", "7", not_called("Linked::age()")),
    ("person.Name.get()", '"Ada"', not_called("Person::name()")),
    ("linked.LooseAge.get()", error("the property is unbound"), None),
    ("badge.Number", "9001", "<Serial::serial() not called: no live process; owner @badge>"),
    ("badge", "{<Padding> = {padding = -1}, <Serial> = {my_serial = 9001}, Number = 9001}",
     "{<Padding> = {padding = -1}, <Serial> = {my_serial = 9001}, "
     "Number = <Serial::serial() not called: no live process; owner @badge>}"),
    ("renumbered",
     "{<Badge> = {<Padding> = {padding = -1}, <Serial> = {my_serial = 9001}, Number = 9001}, "
     "Original = 9001, Current = 1}",
     "{<Badge> = {<Padding> = {padding = -1}, <Serial> = {my_serial = 9001}, "
     "Number = <Serial::serial() not called: no live process; owner @renumbered>}, "
     "Original = <Serial::serial() not called: no live process; owner @renumbered>, "
     "Current = <Renumbered::serial() not called: no live process; owner @renumbered>}"),
    ("square.Sides", "4", "<Shape::sides() not called: no live process; owner @square>"),
    ("team.lead.Age", "42", "<Person::age() not called: no live process; owner @lead>"),
    ("stale", "<Gauge::level() not called: it faulted, and gdb undid the call; owner 0x10>",
     "<Gauge::level() not called: no live process; owner 0x10>"),
    ("ticket.Seat", "12", "<Ticket::seat() not called: no live process; owner @ticket>"),
    ("ticket.Row", "67", "<Ticket::row() not called: no live process; owner @ticket>"),
    ("board.Cell", "<indexed: Board::cell>", None),
    ("board.Out", "<indexed: Board::set_cell>", None),
    ("board", "{my_cells = {7, 8}, Cell = <indexed: Board::cell>, "
     "Out = <indexed: Board::set_cell>, Linked = <indexed: Board::cell>}", None),
    # An element calls the getter with its indices, as the program does.
    ("board.Cell[1]", "8", not_called("Board::cell(1)")),
    ("board.Linked[0]", "7", not_called("Board::cell(0)")),
    ("board.Cell[board.Linked[0] - 6]", "8", not_called("Board::cell(0)")),
    ("board.Cell[1] + board.Linked[0]", "15", not_called("Board::cell(1)")),
    ("board.Out[1]", error("the property is write-only: Board::set_cell writes it"), None),
    ("world->RigidBodies[1]", "(RigidBody *) @second_body", not_called("World::rigid_body(1)")),
    ("*world->RigidBodies[0]", "{mass = 2.5}", not_called("World::rigid_body(0)")),
    ("world->RigidBodies[1]->mass", "4", not_called("World::rigid_body(1)")),
    ("world->Cell[1][2]", "12", not_called("World::cell(1, 2)")),
    ("world->LinkedCell[2][3]", "23", not_called("World::cell(2, 3)")),
    ("world->Cell[1]", "<indexed: World::cell[1]>", None),
    ("world->Named[body_name]", "2", not_called('World::named("two")')),
    ("world->Voxel[1][2][3]", "123", not_called("World::voxel(1, 2, 3)")),
    ("world->Voxel[1][2]", "<indexed: World::voxel[1][2]>", None),
    ("world->Voxel[1][world->Voxel[0][0][4]][3]", "143", not_called("World::voxel(0, 0, 4)")),
    ("world->Cell[world->Cell[0][1]][2]", "12", not_called("World::cell(0, 1)")),
    ("world->Cell[1][world->LinkedCell[0][3]]", "13", not_called("World::cell(0, 3)")),
    ("*world",
     "{my_bodies = {@body, @second_body}, RigidBodies = <indexed: World::rigid_body>, "
     "Cell = <indexed: World::cell>, LinkedCell = <indexed: World::cell>, "
     "Named = <indexed: World::named>, Voxel = <indexed: World::voxel>}", None),
    # A pointer as gdb prints a pointer member, which `*` and `->` reach
    # through; a reference as the object it refers to.
    ("joint.Body1", "@body", "<Joint::getBody1() not called: no live process; owner @joint>"),
    ("hinge->Body1", "@body", "<Joint::getBody1() not called: no live process; owner @joint>"),
    ("hinge->LinkedBody1", "@body",
     "<Joint::getBody1() not called: no live process; owner @joint>"),
    ("*hinge->Body1", "{mass = 2.5}", not_called("Joint::getBody1()")),
    ("*hinge->LinkedBody1", "{mass = 2.5}", not_called("Joint::getBody1()")),
    ("hinge->Body1->mass", "2.5", not_called("Joint::getBody1()")),
    ("hinge->LinkedBody1->mass", "2.5", not_called("Joint::getBody1()")),
    ("hinge->Body1.get()->mass", "2.5", not_called("Joint::getBody1()")),
    ("hinge->Label", '@label <hinge_label> "hinge"',
     "<Joint::label() not called: no live process; owner @joint>"),
    ("*hinge->Label", "104 'h'", not_called("Joint::label()")),
    ("hinge->Surface", "{hardness = 3}",
     "<Joint::material() not called: no live process; owner @joint>"),
    ("hinge->Surface->hardness", "3", not_called("Joint::material()")),
    ("*hinge->Surface",
     error("*Joint::material(): Attempt to take address of value not located in memory."),
     not_called("Joint::material()")),
    ("hinge->SeenSurface", "{hardness = 3}",
     "<Joint::material_seen() not called: no live process; owner @joint>"),
    ("hinge->LinkedSeenSurface", "{hardness = 3}",
     "<Joint::material_seen() not called: no live process; owner @joint>"),
    ("hinge->LinkedSeenSurface->hardness", "3", not_called("Joint::material_seen()")),
    ("joint",
     '{my_body1 = @body, my_material = {hardness = 3}, Body1 = @body, LinkedBody1 = @body, '
     'Label = @label <hinge_label> "hinge", Surface = {hardness = 3}, '
     "SeenSurface = {hardness = 3}, LinkedSeenSurface = {hardness = 3}}",
     "{my_body1 = @body, my_material = {hardness = 3}, "
     "Body1 = <Joint::getBody1() not called: no live process; owner @joint>, "
     "LinkedBody1 = <Joint::getBody1() not called: no live process; owner @joint>, "
     "Label = <Joint::label() not called: no live process; owner @joint>, "
     "Surface = <Joint::material() not called: no live process; owner @joint>, "
     "SeenSurface = <Joint::material_seen() not called: no live process; owner @joint>, "
     "LinkedSeenSurface = <Joint::material_seen() not called: no live process; owner @joint>}"),
    ("values.Ratio", "2.5", None),
    ("values.Count", "5 = {writes = 1}", None),
    ("values.Anchor", "@body", None),
    ("values", "{Ratio = 2.5, Count = 5 = {writes = 1}, Anchor = @body}", None),
    ("sample",
     '{my_children = 24, my_factor = 60, my_secret_key = "Demo value kept out of sight.", '
     'Name = "", ID = 12345678, Children = 24, '
     "Factor = <write-only: SampleObject::set_factor>, "
     'Secretkey = "Demo value kept out of sight."}',
     '{my_children = 24, my_factor = 60, my_secret_key = "Demo value kept out of sight.", '
     'Name = "", ID = 12345678, '
     "Children = <SampleObject::get_children() not called: no live process; owner @sample>, "
     "Factor = <write-only: SampleObject::set_factor>, "
     "Secretkey = <SampleObject::get_secret_key() not called: no live process; owner @sample>}"),
]

# What `print` gives without calling a getter, so that a core file shows it too.
WHATIS = [
    ("person.Age.get()", "int"),
    ("hinge->Body1.get()", "RigidBody *"),
    ("*hinge->Body1", "RigidBody"),
    ("hinge->Body1->mass", "double"),
    # A reference as its value type, which the xmethod gives.
    ("hinge->LinkedSeenSurface.get()", "const Material"),
    ("world->RigidBodies[0]", "RigidBody *"),
    ("world->Cell[1][2]", "int"),
    ("world->Voxel[1][2][3]", "int"),
    ("world->Cell[1]", "volatile valdoran::EmbeddedROProperty<int, World, &World::cell, "
     "World::valdoran_place_Cell>"),
]

ADDRESSES = {"person": "&person", "linked": "&linked", "badge": "&badge",
             "renumbered": "&renumbered", "square": "&square", "lead": "&team.lead",
             "sample": "&sample", "ticket": "&ticket", "joint": "&joint", "body": "&body",
             "second_body": "&second_body", "label": "&hinge_label[0]"}

failures = []


def check(what, actual, expected):
    if actual == expected:
        print("ok: %s" % what)
    else:
        failures.append(what)
        print("FAILED: %s\n  shows:    %s\n  expected: %s" % (what, actual, expected))


def shown(command):
    """What `command` writes to gdb's standard output and error, and the
    error it raises, if any. gdb.execute captures neither the stop that
    `finish` shows nor an xmethod's reason for refusing, which gdb writes
    to its standard error alone, so they are read from the files."""
    with tempfile.TemporaryFile() as stdout, tempfile.TemporaryFile() as stderr:
        saved = [(number, os.dup(number)) for number in (1, 2)]
        os.dup2(stdout.fileno(), 1)
        os.dup2(stderr.fileno(), 2)
        failure = None
        try:
            gdb.execute(command)
        except gdb.error as refused:
            failure = str(refused)
        finally:
            gdb.flush(gdb.STDOUT)
            gdb.flush(gdb.STDERR)
            for number, copy in saved:
                os.dup2(copy, number)
                os.close(copy)
        stdout.seek(0)
        stderr.seek(0)
        return stdout.read().decode(), stderr.read().decode(), failure


def refusal(command):
    """Why gdb refuses `command`: an xmethod's reason, or gdb's own."""
    _, stderr, failure = shown(command)
    reason = re.search(r"Python Exception <class 'gdb\.GdbError'>: (.*)", stderr)
    return error(reason.group(1) if reason else failure or "no error")


def printed(expression, command="print"):
    try:
        text = gdb.execute("%s %s" % (command, expression), to_string=True)
    except gdb.error:
        return refusal("%s %s" % (command, expression))
    return re.sub(r"^(\$\d+|type) = ", "", text.strip())


def check_getter_without_copy(live):
    """A getter that the program has no copy of is not called. Only g++
    leaves out the copy of a getter that nothing calls."""
    producer = gdb.lookup_global_symbol("main").symtab.producer or ""
    owner = "0x%x" % int(gdb.parse_and_eval("&draft"))
    no_copy = "no out-of-line copy (inlined or unused)"
    # (expression, the getter's call, what clang's live process shows)
    for expression, call, value in (("draft.Words", "Draft::words()", "250"),
                                    ("draft.Page[3]", "Draft::page(3)", "6")):
        # An element is read by an xmethod, which refuses where it cannot call.
        element = not call.endswith("()")
        if "clang" not in producer:
            reason = no_copy
        elif live:
            reason = None
        else:
            reason = "no live process"
        if reason is None:
            expected = value
        elif element:
            expected = not_called(call, reason)
        else:
            expected = "<%s not called: %s; owner %s>" % (call, reason, owner)
        check("%s: print %s" % ("live" if live else "core", expression), printed(expression),
              expected)


def check_prints(live):
    gdb.execute("up", to_string=True)
    addresses = {name: "0x%x" % int(gdb.parse_and_eval(address))
                 for name, address in ADDRESSES.items()}
    # Longest first: @second_body is not @body's address followed by text.
    names = sorted(addresses, key=len, reverse=True)
    where = "live" if live else "core"
    for expression, live_text, core_text in PRINTS:
        expected = live_text if live or core_text is None else core_text
        for name in names:
            expected = expected.replace("@" + name, addresses[name])
        check("%s: print %s" % (where, expression), printed(expression), expected)
    for expression, expected in WHATIS:
        check("%s: whatis %s" % (where, expression), printed(expression, "whatis"), expected)


def library_has_debug_information():
    """Under clang the library's functions carry none (see hints.hpp)."""
    producer = gdb.lookup_global_symbol("main").symtab.producer or ""
    return "clang" not in producer


def step_cases():
    """The lines marked `// step: Function` in main, in order: (line,
    function, whether a second step must come back, whether the step is
    made with valdoran-step-through off, the function that a step after a
    `finish` from the first stops in, or None)."""
    symbol = gdb.lookup_global_symbol("main")
    path = symbol.symtab.fullname()
    cases = []
    with open(path) as source:
        for number, line in enumerate(source, start=1):
            marker = re.search(r"// step( through off)?: ([\w:]+)(, back)?(, then ([\w:]+))?",
                               line)
            if marker:
                cases.append((number, marker.group(2), marker.group(3) is not None,
                              marker.group(1) is not None, marker.group(5)))
    return cases


def source_line(number):
    """The text of debuggee.cpp's line `number`, as gdb lists it."""
    with open(gdb.lookup_global_symbol("main").symtab.fullname()) as source:
        return source.read().splitlines()[number - 1]


def function_name():
    """The selected frame's function, without its parameters: gdb names some
    functions with them (`Person::name() const`)."""
    name = re.sub(r"\[abi:\w+\]", "", gdb.selected_frame().name() or "?")
    return re.sub(r"\(.*$", "", name)


def reach(line):
    """Steps through main to `line`, as a user stepping line by line does:
    out of the accessor that the last case stopped in, and out of what main
    itself calls on the way (a temporary's destructor, say). True if gdb
    stops on the line."""
    for _ in range(8):
        if function_name() != "main":
            gdb.execute("finish", to_string=True)
            continue
        current = gdb.selected_frame().find_sal().line
        if current >= line:
            return current == line
        gdb.execute("step", to_string=True)
    return False


def backtrace(lines=None):
    """The frames that `bt` lists: (number, function) each; `lines`, if
    given, gets each frame's line as `bt` shows it."""
    frames = []
    for text in gdb.execute("bt", to_string=True).splitlines():
        frame = re.match(r"#(\d+)\s+(?:0x[0-9a-f]+ in )?(\S+)", text)
        if frame:
            name = re.sub(r"\[abi:\w+\]", "", frame.group(2))
            frames.append((int(frame.group(1)), re.sub(r"\(.*$", "", name)))
            if lines is not None:
                lines.append(text)
    return frames


def check_backtrace(line, function):
    """`bt` in the accessor that the line called: the accessor, then main,
    without the library's frames between, which valdoran-hide-frames off
    shows where they have debug information."""
    lines = []
    frames = backtrace(lines)
    check("line %d: bt in %s lists it, then main" % (line, function),
          [name for _, name in frames[:2]], [function, "main"])
    # As gdb's own bt names it, not `main() ()`.
    check("line %d: bt names main as gdb does" % line,
          len(lines) > 1 and re.search(r"\bmain \(\) at \S+:%d$" % line, lines[1]) is not None,
          True)
    gdb.execute("set valdoran-hide-frames off")
    try:
        every = backtrace()
    finally:
        gdb.execute("set valdoran-hide-frames on")
    # Above the newest frame, which stays even where it is the library's.
    between = [frame for frame in every[1:] if frame[1].startswith("valdoran::")]
    check("line %d: bt leaves out the library's frames, only they" % line,
          sorted(set(every) - set(frames)), between)
    if library_has_debug_information():
        check("line %d: with valdoran-hide-frames off, bt lists the library's frames" % line,
              len(between) > 0, True)


def check_finish(line, function, then):
    """A `finish` from the accessor comes back to main on the line, and says
    so, as from the hand-written call; a `step` from there goes on into the
    line's next accessor, `then`, if it has one."""
    stdout, _, _ = shown("finish")
    frame = gdb.selected_frame()
    check("line %d: finish from %s comes back to main on the line" % (line, function),
          (function_name(), frame.find_sal().line), ("main", line))
    location = re.search(r"^(?:Run till exit.*\n)?(?:0x[0-9a-f]+ in )?(\S+) \(.*:(\d+)\n",
                         stdout)
    check("line %d: finish from %s shows main's line" % (line, function),
          location and (location.group(1), int(location.group(2))), ("main", line))
    if then is not None:
        gdb.execute("step", to_string=True)
        check("line %d: a step after finish from %s stops in %s" % (line, function, then),
              function_name(), then)
        check_backtrace(line, then)
        # The line's last call: gdb shows the line its return address is on,
        # the next one where nothing of this line follows the call.
        gdb.execute("finish", to_string=True)
        check("line %d: finish from %s comes back to main" % (line, then),
              (function_name(), gdb.selected_frame().find_sal().line >= line), ("main", True))
        return
    # From there, `next` finishes the line, in the library's frame below.
    gdb.execute("next", to_string=True)
    check("line %d: a next after finish from %s goes past the line" % (line, function),
          (function_name(), gdb.selected_frame().find_sal().line > line), ("main", True))


def reach_by_breakpoint(line):
    """Runs to the breakpoint on `line`, unless the last case's step came
    back onto it (and stopped at it): True if gdb stops there, in main,
    where the line's variables are. (The step from it then checks that it
    stops before the access.)"""
    if function_name() != "main" or gdb.selected_frame().find_sal().line != line:
        gdb.execute("continue", to_string=True)
    stopped = gdb.execute("info program", to_string=True)
    return (function_name() == "main" and gdb.selected_frame().find_sal().line == line
            and "It stopped at breakpoint" in stopped)


def check_steps():
    by_breakpoint = bool(os.environ.get("VALDORAN_BREAK_ON_LINES"))
    if by_breakpoint:
        path = gdb.lookup_global_symbol("main").symtab.fullname()
        for line, *_ in step_cases():
            gdb.execute("break %s:%d" % (path, line), to_string=True)
    for line, function, back, through_off, then in step_cases():
        if not (reach_by_breakpoint(line) if by_breakpoint else reach(line)):
            frame = gdb.selected_frame()
            check("line %d: %s main stops on it" % (
                line, "a breakpoint in" if by_breakpoint else "stepping through"),
                  (function_name(), frame.find_sal().line), ("main", line))
            return
        if through_off:
            gdb.execute("set valdoran-step-through off")
            try:
                gdb.execute("step", to_string=True)
            finally:
                gdb.execute("set valdoran-step-through on")
            # A breakpoint on the line stops in the library's frame already.
            if library_has_debug_information() and not by_breakpoint:
                check("line %d: with valdoran-step-through off, one step stops in the library"
                      % line, function_name().startswith("valdoran::"), True)
                check("line %d: bt lists the library's frame that it is in" % line,
                      backtrace()[0][1].startswith("valdoran::"), True)
            else:
                check("line %d: with valdoran-step-through off, one step stops in %s"
                      % (line, function), function_name(), function)
            continue
        gdb.execute("step", to_string=True)
        if function_name().startswith("std::") and not function.startswith("std::"):
            # Under clang the library's functions carry no debug information,
            # so a step enters the value's own constructor first, as it does
            # from the hand-written call `person.rename("Eve")`; one more
            # step out of it goes on into the accessor.
            gdb.execute("finish", to_string=True)
            gdb.execute("step", to_string=True)
        check("line %d: one step stops in %s" % (line, function), function_name(), function)
        if function_name() != function:
            continue
        check_backtrace(line, function)
        if not back and not function.startswith("valdoran::"):
            check_finish(line, function, then)
        if back:
            stdout, _, _ = shown("step")
            frame = gdb.selected_frame()
            check("line %d: a step from %s comes back past the line" % (line, function),
                  (function_name(), frame.find_sal().line > line), ("main", True))
            # Once, as a step shows a line (a breakpoint there shows itself).
            check("line %d: the step back shows the line it stops on once" % line,
                  [text for text in stdout.splitlines()
                   if text.startswith("%d\t" % frame.find_sal().line)
                   or text.startswith("#")], ["%d\t%s" % (frame.find_sal().line, source_line(
                       frame.find_sal().line))])


def main():
    gdb.execute("set pagination off")
    gdb.execute("set width 0")
    live = gdb.selected_inferior().pid == 0 or not gdb.selected_inferior().threads()
    if live:
        gdb.execute("break inspect", to_string=True)
        gdb.execute("run", to_string=True)
    check_prints(live)
    check_getter_without_copy(live)
    if live:
        core = os.environ.get("VALDORAN_CORE_FILE")
        if core:
            gdb.execute("gcore %s" % core, to_string=True)
        gdb.execute("frame 0", to_string=True)
        check_steps()
        if gdb.selected_inferior().pid:
            gdb.execute("kill", to_string=True)
    print("%s: %d failed" % ("live process" if live else "core file", len(failures)))


try:
    main()
except Exception:  # Any error of the script fails the check.
    traceback.print_exc()
    failures.append("the script")
gdb.execute("quit %d" % (1 if failures else 0))
