"""A private X display for the start-up scripts."""
import contextlib
import os
import subprocess


@contextlib.contextmanager
def private_display(home):
    """Starts Xvfb on a display number the server picks and yields an
    environment for the programs measured on it: that display, HOME as given,
    nothing that would send them elsewhere or preload into them."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        os.close(write_fd)
        display = os.read(read_fd, 32).decode().strip()
        os.close(read_fd)
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_PRELOAD")}
        env.update(DISPLAY=":" + display, HOME=home)
        yield env
    finally:
        xvfb.terminate()
        xvfb.wait()
