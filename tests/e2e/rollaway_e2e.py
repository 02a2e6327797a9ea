"""Runs the real binary headless against the built content, offline."""
import json
import os
import socket
import struct
import subprocess
import threading
from pathlib import Path

# Seconds from the NTP epoch (1900-01-01) to the POSIX epoch (1970-01-01).
NTP_TO_UNIX = 2208988800


def run(binary, content, work, script, user="user", env_overrides=None, extra=()):
    """Plays `script` (the text of an automation script) in `work`, with `extra` options; the
    completed process. `env_overrides` are environment variables set for this run only."""
    work = Path(work)
    script_file = work / "run.script"
    script_file.write_text(script)
    env = dict(os.environ)
    # Network time asks a closed loopback port: no run ever leaves the machine.
    env.update(ROLLAWAY_NTP_HOST="127.0.0.1", ROLLAWAY_NTP_PORT="9")
    env.update(env_overrides or {})
    return subprocess.run([binary, "--headless", "--content", content, "--user-data",
                           str(work / user), "--script", str(script_file), *extra],
                          cwd=work, env=env, capture_output=True, text=True, timeout=60)


def run_ok(binary, content, work, script, user="user", env_overrides=None, extra=()):
    """As run, failing unless the game exits with status 0."""
    result = run(binary, content, work, script, user, env_overrides, extra)
    assert result.returncode == 0, f"exit status {result.returncode}\n{result.stderr}"
    return result


def load(work, name):
    return json.loads((Path(work) / name).read_text())


class NtpResponder:
    """A time server on 127.0.0.1 that answers every request with the POSIX time `unix_seconds`
    (settable while it runs); use it in a `with` block."""

    def __init__(self, unix_seconds):
        self.unix_seconds = unix_seconds
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.bind(("127.0.0.1", 0))
        self.port = self.sock.getsockname()[1]
        self.thread = threading.Thread(target=self._serve, daemon=True)

    def env(self):
        """The environment that points the game at this server."""
        return {"ROLLAWAY_NTP_HOST": "127.0.0.1", "ROLLAWAY_NTP_PORT": str(self.port)}

    def _serve(self):
        while True:
            try:
                request, client = self.sock.recvfrom(64)
            except OSError:
                return
            if len(request) == 48 and request[0] == 0x1B:
                reply = bytearray(48)
                reply[0] = 0x1C  # version 3, mode 4 (server)
                reply[40:44] = struct.pack(">I", self.unix_seconds + NTP_TO_UNIX)
                self.sock.sendto(bytes(reply), client)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.sock.close()
