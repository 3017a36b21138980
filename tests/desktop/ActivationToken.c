/* Asks the Wayland compositor for an activation token, as a launcher does
 * before it starts a program, and prints it.
 * Usage: activation_token
 * Exits 1 when the compositor offers no xdg_activation_v1 or sends no token. */
#include <stdio.h>
#include <string.h>

#include <wayland-client.h>

#include "xdg-activation-v1-client-protocol.h"

/* OnGlobal sets this during the roundtrip in main. It stays NULL when the compositor does not
   announce the interface, and main tests for that before it asks for a token. */
static struct xdg_activation_v1* activation = NULL;
static int done = 0;

static void OnGlobal(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
  (void)data;
  (void)version;
  /* Interface versions start at 1, so a bind at version 1 fits whatever version was announced, and
     the version argument can be ignored. */
  if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
    activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

/* Does nothing, but the listener needs an entry here: libwayland calls through the table when a
   global goes away. */
static void OnGlobalRemove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registryListener = {OnGlobal, OnGlobalRemove};

static void OnDone(void* data, struct xdg_activation_token_v1* token, const char* text) {
  (void)data;
  (void)token;
  printf("%s\n", text);
  done = 1;
}

static const struct xdg_activation_token_v1_listener tokenListener = {OnDone};

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "activation_token: no Wayland compositor\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, NULL);
  /* Globals arrive as events. The roundtrip blocks until the server has worked through the
     requests sent so far, so OnGlobal has run for the globals announced by then. */
  wl_display_roundtrip(display);
  if (!activation) {
    fprintf(stderr, "activation_token: the compositor has no xdg_activation_v1\n");
    return 1;
  }
  struct xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(activation);
  xdg_activation_token_v1_add_listener(token, &tokenListener, NULL);
  xdg_activation_token_v1_set_app_id(token, "vantrel");
  xdg_activation_token_v1_commit(token);
  /* Dispatching sends the queued requests and blocks for events until OnDone sets done. A lost
     connection gives -1 and ends the loop with done still 0, hence exit status 1. */
  while (!done && wl_display_dispatch(display) != -1) {
  }
  wl_display_disconnect(display);
  return done ? 0 : 1;
}
