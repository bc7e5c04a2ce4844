// The loopback servers the remote-copy tests start.
#include "tests/platform/net/LocalServers.cpp"
