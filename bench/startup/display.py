"""A private X display for the start-up scripts, served by the shell tests' own
helper (tests/support/display.sh), so that the display is made one way only."""
import contextlib
import os
import subprocess

HELPER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support",
                      "display.sh")


@contextlib.contextmanager
def private_display(home):
    """Starts Xvfb on a display number the server picks and yields an
    environment for the programs measured on it: that display, HOME as given,
    nothing that would send them elsewhere or preload into them. The display
    stops when the helper's input closes."""
    work = os.path.join(home, "display")
    os.makedirs(work, exist_ok=True)
    helper = subprocess.Popen(["bash", HELPER, "serve", work], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    try:
        display = helper.stdout.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start (see %s)" % os.path.join(work, "xvfb.log"))
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_PRELOAD")}
        env.update(DISPLAY=display, HOME=home)
        yield env
    finally:
        helper.stdin.close()
        helper.wait()
