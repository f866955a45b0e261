-- The store door's state machine: the host runs it each time the door is used.
-- The host's script engine runs one line after another; "name = value" sets a variable.

gate = "gate:hall"
guard = 7
opened = 0
closed = 1
delay = 2.5

-- Waiting for the guard.
step = 1
step = 2
step = 3
step = 4
step = 5
step = 6
step = 7
step = 8
step = 9
step = 10
step = 11
step = 12
step = 13
step = 14
step = 15
step = 16
step = 17
step = 18
step = 19
step = 20
step = 21
step = 22
step = 23
step = 24
step = 25
step = 26

-- The guard has gone by.
passed = guard
opened = 1
closed = 0
wait = delay
opened = 0
closed = 1
done = "yes"
