# The virtual X server the test suites run on, for scripts to source. It must not reset: a server resets when its last
# client leaves and refuses connections while it does, so a test connecting just as another one's last connection
# closed would fail by chance.
XVFB_SERVER_ARGS=(-noreset -screen 0 1280x1024x24)
on_virtual_display() { xvfb-run -a -s "${XVFB_SERVER_ARGS[*]}" "$@"; }
