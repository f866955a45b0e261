# A tool form whose own file holds a second block of the form's class opens once, with the rest of its file, and the
# toolkit says which file would have made it again: the entity properties, the script debugger and the door sounds.
set -euo pipefail
host=$1
cd "$2"

# The host fills its folder with the game's files at every start, but for those that were changed: a first run fills
# it, and the changed form files are then marked as newer.
: >empty.cfg
"$host" --headless --dir . --script empty.cfg >/dev/null </dev/null
for form in EntityPropertysForm:entitypropertysform LuaDebuggerForm:luadebuggerform OpenDoorsForm:opendoorsform; do
    file=scripts/gui/${form#*:}.cff
    printf 'construct_object "C%s"\r\nobject_ptr 0x99\r\nobject_index 99\r\n{\r\n\tparent_index 0\r\n}\r\n' \
        "${form%%:*}" >>"$file"
done
find . -type f -exec touch {} +

cat >forms.cfg <<'EOF'
host_expect_box Class "CEntityPropertysForm" is being read from "scripts/gui/EntityPropertysForm.cff" and cannot be created again from it
host_expect_box Class "CLuaDebuggerForm" is being read from "scripts/gui/luadebuggerform.cff" and cannot be created again from it
host_expect_box Class "COpenDoorsForm" is being read from "scripts/gui/opendoorsform.cff" and cannot be created again from it
// The block that would make the form again fails as a control that cannot start.
host_expect_box Init of control 'CEntityPropertysForm' fails
host_expect_box Init of control 'CLuaDebuggerForm' fails
host_expect_box Init of control 'COpenDoorsForm' fails
host_map sample
host_spawn 13 type=door name=gate origin=20000,0,5000 model=models/props/door.mif
host_select 7
propent
host_expect_text Browse...
host_shot properties.png
host_click_text Cancel
host_lua areas/sample/lua/doors.lua 40
host_wait 100
host_expect_text Lua Debugger - areas/sample/lua/doors.lua
host_shot debugger.png
// The debugger stays on top: its minimize button leaves its caption.
host_click 550 41
host_click_text Edit
host_click_text Game Editor
host_click_text View
host_click_text Door sounds
host_wait 100
host_expect_text Open sound
host_shot doors.png
EOF
exec "$host" --headless --dir . --script forms.cfg </dev/null
