# SPDX-License-Identifier: BSL-1.0
"""gdb support for valdoran properties.

Load it with `source <prefix>/share/valdoran-properties/gdb/valdoran_printers.py`
(in ~/.gdbinit, say). It gives:

* pretty-printers: a property prints as the value it stands for (the
  getter's result, or a value property's held value; a pointer as gdb
  prints a pointer member), a write-only one as
  `<write-only: Owner::setter>`, an unbound one as `<unbound>`, an indexed
  one as `<indexed: Owner::getter>`;
* `prop.get()`, `*prop`, `prop->member` and an indexed property's
  `prop[i]` (`prop[i][j]` for two indices, and so on) for the accessor
  kinds, which gdb cannot call itself since the library inlines them;
* `step`, `next` and `finish` that pass through the library's own frames:
  one `step` from `int age = o.Age;` stops in the getter, and `finish` from
  it comes back to that line; a breakpoint on that line stops in the
  user's frame, not in the library's inlined there;
* a frame filter that leaves the library's inlined frames out of `bt`.

`set valdoran-call-getters off` stops the printers from calling getters;
`set valdoran-step-through off` gives back gdb's own stepping and stops;
`set valdoran-hide-frames off` shows the library's frames in `bt`.
"""

import re

import gdb
import gdb.printing
import gdb.types
import gdb.xmethod
from gdb.FrameDecorator import FrameDecorator

# The accessor kinds, by template name: the index of the template argument
# naming the getter and the setter (None where there is none), and whether
# the owner is found from the property's address rather than a pointer.
_ACCESSOR_KINDS = {
    "valdoran::ROProperty": (2, None, False),
    "valdoran::WOProperty": (None, 2, False),
    "valdoran::RWProperty": (2, 3, False),
    "valdoran::EmbeddedROProperty": (2, None, True),
    "valdoran::EmbeddedWOProperty": (None, 2, True),
    "valdoran::EmbeddedRWProperty": (2, 3, True),
}
_VALUE_PROPERTY = "valdoran::Property<"
# The base that every indexed kind has: such a property stands for no one
# value, only its elements do.
_INDEXED_BASE = "valdoran::detail::indexed_subscripts<"

# gdb's errors for a call it cannot make, in a few words.
_CALL_ERRORS = (
    ("without a process", "no live process"),
    ("requires the target program to be active", "no live process"),
    ("may be inlined", "no out-of-line copy (inlined or unused)"),
    ("signaled while in a function called from GDB", "it faulted, and gdb undid the call"),
)


def _template_arguments(name):
    """The top-level template arguments of a type name, as text.

    Read from the name because gdb often has no value for an argument that
    is a pointer to a member function ("optimized out")."""
    start = name.find("<")
    if start < 0:
        return []
    arguments, depth, begin = [], 0, start + 1
    for index in range(start, len(name)):
        char = name[index]
        if char in "<([":
            depth += 1
        elif char in ">)]":
            depth -= 1
            if depth == 0:
                arguments.append(name[begin:index].strip())
                break
        elif char == "," and depth == 1:
            arguments.append(name[begin:index].strip())
            begin = index + 1
    return arguments


def _split_accessor(text):
    """`&Owner::getter` (or gdb's `&(Owner::getter() const)`) as
    (`Owner`, `getter`)."""
    text = text.lstrip("&").strip()
    if text.startswith("(") and text.endswith(")"):
        text = text[1:-1]
    depth = 0
    for index, char in enumerate(text):
        if char in "<[":
            depth += 1
        elif char in ">]":
            depth -= 1
        elif char == "(" and depth == 0:
            text = text[:index]
            break
    text = re.sub(r"\[abi:\w+\]", "", text)
    owner, _, member = text.rpartition("::")
    return owner, member


def _set_if_known(name, value):
    """Sets the boolean setting `name` and returns what it was, or None
    where this gdb has no such setting."""
    try:
        before = gdb.parameter(name)
    except RuntimeError:
        return None
    gdb.execute("set %s %s" % (name, "on" if value else "off"), to_string=True)
    return before


def _dereferenced(value):
    if value.type.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        return value.referenced_value()
    return value


class _CallGetters(gdb.Parameter):
    """Whether printing a property calls its getter in the program."""

    set_doc = "Set whether printing a valdoran property calls its getter."
    show_doc = "Show whether printing a valdoran property calls its getter."

    def __init__(self):
        super().__init__("valdoran-call-getters", gdb.COMMAND_DATA, gdb.PARAM_BOOLEAN)
        self.value = True

    def get_set_string(self):
        return ""

    def get_show_string(self, value):
        return "Printing a valdoran property calls its getter: %s." % value


class _StepThrough(gdb.Parameter):
    """Whether `step` and `next` pass through the library's own frames."""

    set_doc = "Set whether step and next pass through valdoran's own frames."
    show_doc = "Show whether step and next pass through valdoran's own frames."

    def __init__(self):
        super().__init__("valdoran-step-through", gdb.COMMAND_RUNNING, gdb.PARAM_BOOLEAN)
        self.value = True

    def get_set_string(self):
        return ""

    def get_show_string(self, value):
        return "Stepping passes through valdoran's own frames: %s." % value


class _Accessor:
    """What a value of an accessor kind's type says: its kind, its
    accessors, and the owner they are called on."""

    def __init__(self, value, name, type_=None):
        """`value` may be None where only its type `type_` is known."""
        self.value = _dereferenced(value) if value is not None else None
        self.type = gdb.types.get_basic_type(type_ if value is None else self.value.type)
        getter, setter, embedded = _ACCESSOR_KINDS[name.partition("<")[0]]
        arguments = _template_arguments(name)
        self.getter = _split_accessor(arguments[getter]) if getter is not None else None
        self.setter = _split_accessor(arguments[setter]) if setter is not None else None
        self.position = getter if getter is not None else setter
        self.embedded = embedded
        self.subscripts = [field.type for field in self.type.fields()
                           if field.is_base_class
                           and (field.type.name or "").startswith(_INDEXED_BASE)]
        self.indexed = bool(self.subscripts)
        self.owner_type = gdb.types.get_basic_type(self.type.template_argument(1))
        if embedded:
            # The nested type valdoran_place_<Name> carries the member's name.
            self.member = arguments[-1].rpartition("::valdoran_place_")[2]

    def owner(self):
        """The owner's address, or None for an unbound property; raises
        gdb.error where it cannot be found."""
        if not self.embedded:
            address = int(self.value["my_object"])
            return address or None
        if self.value.address is None:
            raise gdb.error("the property is not in memory")
        for field in self.owner_type.fields():
            if field.name == self.member and not field.is_base_class:
                return int(self.value.address) - field.bitpos // 8
        raise gdb.error("%s has no member %s" % (self.owner_type, self.member))

    def value_type(self):
        """T, the property's value type, without a reference."""
        type_ = self.type.template_argument(0)
        if type_.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
            type_ = type_.target()
        return type_

    def index_types(self):
        """The types of the indices that an indexed property's accessor
        takes: from the member pointer where gdb has its value (g++), else
        from the accessor's own symbol (the first overload gdb finds), else
        `long` for each index the library's subscript counts."""
        method = None
        try:
            pointer = self.type.template_argument(self.position)
            method = gdb.types.get_basic_type(pointer.type).target()
        except (RuntimeError, gdb.error):
            symbol = _function_symbol(self.accessor_name(self.getter or self.setter))
            if symbol is not None:
                method = symbol.type
        if method is not None and method.code in (gdb.TYPE_CODE_METHOD, gdb.TYPE_CODE_FUNC):
            # Without `this`, which gdb marks artificial.
            parameters = [field.type for field in method.fields() if not field.artificial]
            if self.getter is None:
                parameters = parameters[:-1]  # the value the setter writes
            if parameters:
                return parameters
        count = 1
        arguments = _template_arguments(self.subscripts[0].name) if self.subscripts else []
        if len(arguments) > 1 and re.match(r"\d+", arguments[1]):
            count = int(re.match(r"\d+", arguments[1]).group(0))
        return [gdb.lookup_type("long")] * count

    def call_getter(self, owner, indices=()):
        """The getter's result on the owner at `owner`, given `indices`;
        raises gdb.error."""
        owner_pointer = gdb.Value(owner).cast(self.owner_type.pointer())
        getter_class, getter = self.getter
        try:
            # The getter may be a base's: it is called on that base, as the
            # library calls it.
            owner_pointer = owner_pointer.cast(gdb.lookup_type(getter_class).pointer())
        except gdb.error:
            pass
        gdb.set_convenience_variable("_valdoran_owner", owner_pointer)
        names = ["_valdoran_index%d" % number for number in range(len(indices))]
        arguments = []
        for name, index in zip(names, indices):
            if index.address is not None:
                # The program's own object, passed as itself, as the library
                # passes it: a reference parameter needs it in memory.
                gdb.set_convenience_variable(name, index.address)
                arguments.append("*$" + name)
            else:
                gdb.set_convenience_variable(name, index)
                arguments.append("$" + name)
        # A getter that faults (on an owner that is gone, say) must not leave
        # the program stopped inside it, nor print its stop amid the value.
        settings = {name: _set_if_known(name, True)
                    for name in ("unwindonsignal", "suppress-cli-notifications")}
        try:
            result = gdb.parse_and_eval("$_valdoran_owner->%s(%s)" % (
                getter, ", ".join(arguments)))
        finally:
            for name, value in settings.items():
                if value is not None:
                    _set_if_known(name, value)
            for name in ["_valdoran_owner"] + names:
                gdb.set_convenience_variable(name, None)
        result = _dereferenced(result)
        value_type = gdb.types.get_basic_type(self.type.template_argument(0))
        if value_type.code in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_FLT, gdb.TYPE_CODE_BOOL,
                               gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_ENUM):
            # A getter's result converts to T, as a read converts it.
            result = result.cast(value_type)
        return result

    def read(self, indices=()):
        """What a read of the property (of its element at `indices`) gives,
        for an xmethod: raises gdb.GdbError with the reason where it has
        no value."""
        try:
            owner = self.owner()
        except gdb.error as error:
            raise gdb.GdbError("owner unknown: %s" % error)
        if owner is None:
            raise gdb.GdbError("the property is unbound")
        if self.getter is None:
            raise gdb.GdbError("the property is write-only: %s writes it"
                               % self.accessor_name(self.setter))
        try:
            return self.call_getter(owner, indices)
        except gdb.error as error:
            raise gdb.GdbError("%s(%s) not called: %s" % (
                self.accessor_name(self.getter), ", ".join(str(index) for index in indices),
                _call_error(error)))

    def accessor_name(self, accessor):
        return "%s::%s" % accessor


def _function_symbol(name):
    """The function `name` as gdb knows it, or None."""
    try:
        symbol = gdb.lookup_symbol(name)[0]
    except gdb.error:  # no frame: the symbol is looked up without a block
        symbol = gdb.lookup_global_symbol(name) or gdb.lookup_static_symbol(name)
    return symbol if symbol is not None and symbol.is_function else None


def _shown(value):
    """A getter's result as the printers hand it to gdb. gdb prints what a
    printer gives without its address, so a pointer would show as nothing
    (or a char* as its string alone): a pointer is shown as gdb shows a
    pointer member."""
    if value.type.strip_typedefs().code == gdb.TYPE_CODE_PTR:
        return value.format_string()
    return value


# An element of an indexed property of several indices that has some of them
# (`m.Cell[1]` of `m.Cell[1][2]`): the property itself at its own address,
# volatile, so that the next subscript comes back to this support. (gdb
# keeps volatile on the object it calls a method on, and drops const.) The
# indices given wait here, by the property's type, for that subscript, last
# in, first out: gdb evaluates the subscript's argument whole between the
# two, so `m.Cell[1][m.Cell[0][3]]` makes and reads the inner element
# meanwhile. `whatis`, which calls nothing, counts them the same way.
_partial_subscripts = []
# What partial elements printed alone leave behind, at most.
_MOST_WAITING = 32


def _is_partial(type_):
    return type_ == type_.unqualified().volatile()


def _waiting(tag):
    """The indices that the last partial element of the property type `tag`
    has, or ()."""
    for waiting, indices in reversed(_partial_subscripts):
        if waiting == tag:
            return indices
    return ()


def _taken(tag):
    """`_waiting(tag)`, which the subscript now takes."""
    for place in range(len(_partial_subscripts) - 1, -1, -1):
        if _partial_subscripts[place][0] == tag:
            return _partial_subscripts.pop(place)[1]
    return ()


def _waits(tag, indices):
    _partial_subscripts.append((tag, indices))
    del _partial_subscripts[:-_MOST_WAITING]


class _AccessorPrinter:
    """An accessor kind's value as the getter gives it, or a short text."""

    def __init__(self, accessor):
        self.accessor = accessor

    def to_string(self):
        accessor = self.accessor
        if accessor.indexed:
            given = ""
            if _is_partial(accessor.value.type):
                indices = _waiting(accessor.type.tag)
                given = "".join("[%s]" % index for index in indices)
            return "<indexed: %s%s>" % (
                accessor.accessor_name(accessor.getter or accessor.setter), given)
        try:
            owner = accessor.owner()
        except gdb.error as error:
            return "<owner unknown: %s>" % error
        if owner is None:
            return "<unbound>"
        if accessor.getter is None:
            return "<write-only: %s>" % accessor.accessor_name(accessor.setter)
        reason = None
        if not _call_getters.value:
            reason = "valdoran-call-getters is off"
        else:
            try:
                return _shown(accessor.call_getter(owner))
            except gdb.error as error:
                reason = _call_error(error)
        return "<%s() not called: %s; owner 0x%x>" % (
            accessor.accessor_name(accessor.getter), reason, owner)


def _call_error(error):
    message = str(error).strip().splitlines()[0] if str(error).strip() else "failed"
    for pattern, reason in _CALL_ERRORS:
        if pattern in message:
            return reason
    return message.rstrip(".")


class _ValuePrinter:
    """A value property as its held value; a derived class's own members,
    if it has any, follow it."""

    def __init__(self, value, base):
        self.value = _dereferenced(value)
        self.base = base

    def to_string(self):
        return _shown(self.value.cast(self.base)["my_value"])


class _DerivedValuePrinter(_ValuePrinter):
    def __init__(self, value, base, fields):
        super().__init__(value, base)
        self.fields = fields

    def children(self):
        for field in self.fields:
            yield field.name, self.value[field]


def _value_property_base(type_):
    """The valdoran::Property<T> that `type_` is or derives from, or None."""
    if (type_.tag or "").startswith(_VALUE_PROPERTY):
        return type_
    for field in type_.fields():
        if field.is_base_class:
            base = _value_property_base(gdb.types.get_basic_type(field.type))
            if base is not None:
                return base
    return None


class _Printers(gdb.printing.PrettyPrinter):
    def __init__(self):
        super().__init__("valdoran")
        # Whether a class type is a value property is asked for every value
        # that gdb prints: the answer is kept until a program is loaded.
        self.value_bases = {}
        gdb.events.new_objfile.connect(lambda event: self.value_bases.clear())

    def __call__(self, value):
        type_ = gdb.types.get_basic_type(value.type)
        if type_.code != gdb.TYPE_CODE_STRUCT or not type_.tag:
            return None
        name = type_.tag
        if name.partition("<")[0] in _ACCESSOR_KINDS:
            return _AccessorPrinter(_Accessor(value, name))
        if name not in self.value_bases:
            base = _value_property_base(type_)
            extra = []
            if base is not None and base is not type_:
                extra = [field for field in type_.fields()
                         if not field.artificial and not (
                             field.is_base_class and _value_property_base(
                                 gdb.types.get_basic_type(field.type)) is not None)]
            self.value_bases[name] = (base, extra)
        base, extra = self.value_bases[name]
        if base is None:
            return None
        if extra:
            return _DerivedValuePrinter(value, base, extra)
        return _ValuePrinter(value, base)


# The library's members that gdb cannot call, as they are inlined, each
# answered by calling the getter itself.

class _GetWorker(gdb.xmethod.XMethodWorker):
    """`prop.get()`: the getter's result."""

    def __init__(self, name):
        self.name = name

    def get_arg_types(self):
        return None

    def get_result_type(self, this):
        return _Accessor(this.dereference(), self.name).value_type()

    def __call__(self, this):
        return _Accessor(this.dereference(), self.name).read()


class _ArrowWorker(_GetWorker):
    """`prop->member`: gdb takes the member of the pointer the getter
    returns, or of the object it returns, and applies that object's own
    `operator->`, as the library's `->` does."""


class _DereferenceWorker(_GetWorker):
    """`*prop`: what the getter's pointer points to, or what the object
    that it returns gives for `*`."""

    def get_result_type(self, this):
        type_ = super().get_result_type(this)
        return type_.target() if type_.strip_typedefs().code == gdb.TYPE_CODE_PTR else None

    def __call__(self, this):
        result = super().__call__(this)
        type_ = result.type.strip_typedefs()
        if type_.code == gdb.TYPE_CODE_PTR:
            return result.dereference()
        getter = _Accessor(this.dereference(), self.name).getter
        if type_.code != gdb.TYPE_CODE_STRUCT:
            raise gdb.GdbError("%s::%s() returns a %s, not a pointer" % (getter + (type_,)))
        gdb.set_convenience_variable("_valdoran_read", result)
        try:
            return gdb.parse_and_eval("*$_valdoran_read")
        except gdb.error as error:
            raise gdb.GdbError("*%s::%s(): %s" % (getter + (error,)))
        finally:
            gdb.set_convenience_variable("_valdoran_read", None)


class _SubscriptWorker(gdb.xmethod.XMethodWorker):
    """`prop[i]` on an indexed property: the getter called with the
    indices, once the last is given (`prop[i][j]` for two)."""

    def __init__(self, name, index_types, given):
        self.name = name
        self.index_types = index_types
        self.given = given

    def get_arg_types(self):
        return self.index_types[self.given]

    def get_result_type(self, this, index):
        indices = (_taken(self.name) if self.given else ()) + (index,)
        if len(indices) < len(self.index_types):
            _waits(self.name, indices)
            return this.type.target().unqualified().volatile()
        return _Accessor(None, self.name, this.type.target()).value_type()

    def __call__(self, this, index):
        property_ = this.dereference()
        accessor = _Accessor(property_, self.name)
        indices = _taken(self.name) if self.given else ()
        if len(indices) != self.given:
            raise gdb.GdbError("the indices before this one are gone: give all of them in "
                               "one expression")
        index.fetch_lazy()
        indices += (index,)
        if len(indices) < len(self.index_types):
            _waits(self.name, indices)
            return this.cast(property_.type.unqualified().volatile().pointer()).dereference()
        return accessor.read(indices)


class _PropertyMatcher(gdb.xmethod.XMethodMatcher):
    """`get()`, `*` and `->` on a readable accessor kind, `[]` on an indexed
    one: the library's own members are inlined, so gdb cannot call them."""

    def __init__(self):
        super().__init__("valdoran")

    def match(self, class_type, method_name):
        if method_name not in ("get", "operator*", "operator->", "operator[]"):
            return None
        name = gdb.types.get_basic_type(class_type).tag or ""
        kind = _ACCESSOR_KINDS.get(name.partition("<")[0])
        if kind is None:
            return None
        accessor = _Accessor(None, name, class_type)
        if method_name == "operator[]":
            if not accessor.indexed:
                return None
            index_types = accessor.index_types()
            # Which index comes next: the matcher is not given the object,
            # but the last partial element of its type is the one subscripted.
            given = len(_waiting(name)) if _is_partial(class_type) else 0
            return _SubscriptWorker(name, index_types, min(given, len(index_types) - 1))
        if accessor.indexed or accessor.getter is None:
            return None
        return {"get": _GetWorker, "operator*": _DereferenceWorker,
                "operator->": _ArrowWorker}[method_name](name)


# Stepping. gdb stops in each inlined library function on the way to an
# accessor, and skipping the library's functions (`skip`) would step over the
# accessor that they call too. So when a `step` or `next` stops in a library
# frame, it goes on: through the library's frames, over the standard
# library's functions that they call (a std::string made from "text"), and
# back out to the line that used the property, until it reaches user code:
# the accessor, a user's conversion or override, or the next line.

_STEP_LIMIT = 200
# Whose functions a step through the library runs over: the standard
# library's, and the sanitizers' checks, where they have line information.
_IMPLEMENTATION_NAMESPACES = ("std::", "__gnu_cxx::", "__cxxabiv1::", "__asan::", "__ubsan::",
                              "__sanitizer::")


# The library's functions, by name: gdb 13 leaves some that clang 19 makes
# mangled.
_LIBRARY_FUNCTION = re.compile(r"valdoran::|_ZN[rVKRO]*8valdoran")
# Where the library reports an unbound property: a step stops there, before
# the exception, which gdb may not stop for again until the program ends.
_UNBOUND_REPORT = re.compile(r"valdoran::detail::throw_unbound|_ZN8valdoran6detail13throw_unbound")


def _in_library(frame):
    return _LIBRARY_FUNCTION.match(frame.name() or "") is not None


def _is_layer(frame):
    """One of the library's functions inlined into the user's code, which
    under g++ has a frame of its own (clang describes none of them)."""
    return frame.type() == gdb.INLINE_FRAME and _in_library(frame)


def _is_implementation(frame):
    """A standard library function called by the library, which the user
    did not write and does not step into: the conversion of a value, say.
    The accessor itself, even a standard library class's member, is not."""
    name = frame.name()
    caller = frame.older()
    if caller is None or not _in_library(caller):
        return False
    if name is None:
        return True
    if not name.startswith(_IMPLEMENTATION_NAMESPACES):
        return False
    plain = re.sub(r"\[abi:\w+\]", "", name)
    called = re.sub(r"\[abi:\w+\]", "", caller.name())
    return ("&" + plain) not in called and ("&(" + plain) not in called


def _at_block_start(frame):
    """Whether `frame`, an inlined function's, is at its first instruction."""
    block = frame.block()
    while block is not None and block.function is None:
        block = block.superblock
    return block is not None and frame.pc() == block.start


def _stopped_at_breakpoint():
    """Whether the program stopped at a breakpoint, a temporary one too."""
    return re.search(r"It stopped at (breakpoint|a breakpoint)",
                     gdb.execute("info program", to_string=True)) is not None


def _user_caller(frame):
    """The nearest frame above `frame` that is not the library's."""
    while frame is not None and _in_library(frame):
        frame = frame.older()
    return frame


class _Stepper:
    def __init__(self):
        self.command = None
        self.last_stop = None
        self.returns_to = None
        self.returns_line = None

    def on_stop(self, event):
        self.last_stop = event

    def stepped_cleanly(self):
        # A breakpoint, a signal or the end of the program ends the walk.
        return (type(self.last_stop) is gdb.StopEvent
                and gdb.selected_thread() is not None)

    def started(self, command):
        self.command = command if _step_through.value else None
        # In an accessor that the library called: where a step out of it
        # comes back to in the user's code, and on which line.
        self.returns_to = None
        self.returns_line = None
        if gdb.selected_thread() is None:
            return
        selected, newest = gdb.selected_frame(), gdb.newest_frame()
        caller = selected.older()
        if caller is not None and _in_library(caller):
            self.returns_to = _user_caller(caller)
        elif selected != newest and _is_layer(newest) and _user_caller(newest) == selected:
            # After a `finish` out of an accessor, or a breakpoint on a line
            # that starts with an access, each of which selects the user's
            # frame: the step starts in the library's frame below it.
            self.returns_to = selected
        if self.returns_to is not None:
            self.returns_line = self.returns_to.find_sal().line

    def stopped(self):
        command, self.command = self.command, None
        returns_to, self.returns_to = self.returns_to, None
        returns_line, self.returns_line = self.returns_line, None
        if gdb.selected_thread() is None:
            return
        if command is None:
            if _step_through.value:
                self.at_access()
            return
        if command == "finish":
            self.after_finish()
            return
        if returns_to is not None and self.after_return(command, returns_to, returns_line):
            # Where it ended at a breakpoint on the next line's access.
            self.at_access()
            return
        frame = gdb.selected_frame()
        if not _in_library(frame):
            return
        # Not where a breakpoint or a signal stopped it. (A step into an
        # inlined function moves no instruction, so gdb says nothing at all.)
        if re.search(r"It stopped (at|with)", gdb.execute("info program", to_string=True)):
            return
        # The stops on the way are not shown (a gdb older than 12 shows them).
        quiet = _set_if_known("suppress-cli-notifications", True)
        try:
            self.walk(command)
        finally:
            if quiet is not None:
                _set_if_known("suppress-cli-notifications", quiet)
        if gdb.selected_thread() is not None:
            # Where it ends, as `step` itself shows a new frame.
            location = gdb.execute("frame", to_string=True)
            gdb.write(re.sub(r"^#0\s+", "", location))
            gdb.execute("display")

    def at_access(self):
        """A breakpoint on a line whose first statement is an access stops
        in the library's frame inlined there (g++ with -gstatement-frontiers
        puts it at the access, before the accessor runs), which gdb shows
        at the user's line but where the user's variables are not in scope:
        select the user's frame, as a breakpoint on the hand-written call
        stops there. A `step` from it still starts in the library's frame,
        and goes into the accessor."""
        frame = gdb.selected_frame()
        if frame != gdb.newest_frame() or not _is_layer(frame):
            return
        user = _user_caller(frame)
        if user is None:
            return
        here, there = frame.find_sal(), user.find_sal()
        if here.symtab is None or there.symtab is None or (
                (here.symtab.fullname(), here.line) != (there.symtab.fullname(), there.line)):
            return  # a breakpoint in the library's own code
        if _stopped_at_breakpoint():
            user.select()

    def after_finish(self):
        """A `finish` out of an accessor that the library called returns into
        the library's inlined frame, which ends the user's line: where it
        stopped as `finish` does (not at a breakpoint, nor for a signal),
        select the user's frame, whose line gdb then shows. Nothing runs, so
        a `step` from there goes on from the same instruction, into the next
        accessor of the line (`o.Level += 1`'s setter) or on to the next
        line."""
        frame = gdb.selected_frame()
        if not _is_layer(frame):
            return
        if "breakpoint that has since been deleted" not in gdb.execute("info program",
                                                                        to_string=True):
            return
        user = _user_caller(frame)
        if user is not None:
            user.select()

    def after_return(self, command, returns_to, line):
        """A step out of an accessor that the library called, back to the
        user's frame: where the line table stops it short of the line's end,
        go on as `step` does after any call, and show the user's line. True
        if it did."""
        frame = gdb.selected_frame()
        if _user_caller(frame) != returns_to:
            return False
        moved = False
        quiet = _set_if_known("suppress-cli-notifications", True)
        try:
            # Still on the line, after the call: the compiler gave the rest of
            # the line a row of its own, where `step` stops short.
            for _ in range(_STEP_LIMIT):
                if not (frame == returns_to and frame.find_sal().line == line):
                    break
                gdb.execute(command, to_string=True)
                moved = True
                if not self.stepped_cleanly():
                    return True
                frame = gdb.selected_frame()
        finally:
            if quiet is not None:
                _set_if_known("suppress-cli-notifications", quiet)
        user = _user_caller(frame)
        # A library frame that starts on the same line is the line's next
        # access (`o.Level += 1`'s write, after a `finish` from its read),
        # which the walk goes on into, as `step` goes on along a line.
        at_next_access = (_in_library(frame) and user == returns_to and _at_block_start(frame)
                          and user.find_sal().line != line)
        if at_next_access:
            # At the start of the next line's access, which is the library's:
            # show the user's line, as the hand-written call's would be.
            user.select()
            if not moved and _stopped_at_breakpoint():
                return True  # gdb shows that stop itself, at the selected frame
        if moved or at_next_access:
            location = gdb.execute("frame", to_string=True)
            gdb.write(re.sub(r"^#\d+\s+", "", location))
            return True
        return False

    def walk(self, command):
        call_site = None
        for _ in range(_STEP_LIMIT):
            frame = gdb.selected_frame()
            if _UNBOUND_REPORT.match(frame.name() or ""):
                return
            if _in_library(frame):
                user = _user_caller(frame)
                if user is not None:
                    call_site = (user, user.find_sal().line)
                gdb.execute(command, to_string=True)
            elif _is_implementation(frame):
                # Run to its return, as `finish` would, but without
                # recording the value it returns in the value history.
                back = gdb.Breakpoint("*0x%x" % frame.older().pc(), internal=True, temporary=True)
                self.last_stop = None
                try:
                    gdb.execute("continue", to_string=True)
                finally:
                    if back.is_valid():
                        back.delete()
                if not isinstance(self.last_stop, gdb.StopEvent):
                    return
                continue
            elif call_site is not None and frame == call_site[0] and (
                    frame.find_sal().line == call_site[1]):
                # Back on the line that used the property, after the access:
                # finish the line, as `step` does after a call returns.
                gdb.execute(command, to_string=True)
            else:
                return
            if not self.stepped_cleanly():
                return


class _StepStarted(gdb.Command):
    """Used by the hooks of step and next; not for typing."""

    def __init__(self):
        super().__init__("valdoran-step-started", gdb.COMMAND_OBSCURE)

    def invoke(self, argument, from_tty):
        _stepper.started(argument.strip())


class _StepStopped(gdb.Command):
    """Used by hook-stop; not for typing."""

    def __init__(self):
        super().__init__("valdoran-step-stopped", gdb.COMMAND_OBSCURE)

    def invoke(self, argument, from_tty):
        _stepper.stopped()


def _install_hooks():
    # gdb keeps one hook per command: where the user has one of these hooks
    # of their own, theirs stay, and the commands that need it stay as gdb
    # has them. All of them need hook-stop.
    def theirs(hooks):
        for hook, body in hooks.items():
            try:
                defined = gdb.execute("show user %s" % hook, to_string=True)
            except gdb.error:
                continue
            if body not in defined:
                return hook
        return None

    stop = {"hook-stop": "valdoran-step-stopped"}
    if theirs(stop):
        gdb.write("valdoran: your hook-stop is kept, so step, next, finish and breakpoints "
                  "stop in the library's frames\n")
        return
    gdb.execute("define hook-stop\n%s\nend" % stop["hook-stop"])
    for commands, hooks in (("step and next stop", {"hook-step": "valdoran-step-started step",
                                                     "hook-next": "valdoran-step-started next"}),
                            ("finish stops", {"hook-finish": "valdoran-step-started finish"})):
        hook = theirs(hooks)
        if hook is not None:
            gdb.write("valdoran: your %s is kept, so %s in the library's frames\n"
                      % (hook, commands))
            continue
        for hook, body in hooks.items():
            gdb.execute("define %s\n%s\nend" % (hook, body))


class _HideFrames(gdb.Parameter):
    """Whether `bt` leaves out the library's inlined frames."""

    set_doc = "Set whether bt leaves out valdoran's own inlined frames."
    show_doc = "Show whether bt leaves out valdoran's own inlined frames."

    def __init__(self):
        super().__init__("valdoran-hide-frames", gdb.COMMAND_STACK, gdb.PARAM_BOOLEAN)
        self.value = True

    def get_set_string(self):
        return ""

    def get_show_string(self, value):
        return "Backtraces leave out valdoran's own frames: %s." % value


class _NamedFrame(FrameDecorator):
    """A frame named as gdb's own `bt` names it: gdb's decorator names a C++
    function with its parameters, `main() ()`."""

    def function(self):
        return self.inferior_frame().name() or super().function()


class _FrameFilter:
    """Leaves the library's inlined frames out of `bt`, as clang's debug
    information leaves them out. The selected frame stays, where the user is
    in one (after a step with valdoran-step-through off, say), and the
    others keep their numbers, which `frame N` takes."""

    def __init__(self):
        self.name = "valdoran"
        self.priority = 100
        self.switched_on = True
        gdb.frame_filters[self.name] = self

    # Off with valdoran-hide-frames off too, so that `bt` is gdb's own.
    @property
    def enabled(self):
        return self.switched_on and _hide_frames.value

    @enabled.setter
    def enabled(self, value):  # `enable frame-filter global valdoran`
        self.switched_on = value

    def filter(self, frames):
        selected = gdb.selected_frame()
        return (_NamedFrame(frame) for frame in frames
                if not _is_layer(frame.inferior_frame()) or frame.inferior_frame() == selected)


if "_stepper" in globals():
    # Sourced again: the last load's stop handler goes.
    gdb.events.stop.disconnect(_stepper.on_stop)
_call_getters = _CallGetters()
_step_through = _StepThrough()
_hide_frames = _HideFrames()
_FrameFilter()
_stepper = _Stepper()
gdb.events.stop.connect(_stepper.on_stop)
_StepStarted()
_StepStopped()
_install_hooks()
gdb.printing.register_pretty_printer(None, _Printers(), replace=True)
gdb.xmethod.register_xmethod_matcher(None, _PropertyMatcher(), replace=True)
