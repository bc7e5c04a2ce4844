// The loopback servers of the network layer's tests serve the eSocial web
// service tests as well.
#include "tests/platform/net/LocalServers.cpp"
