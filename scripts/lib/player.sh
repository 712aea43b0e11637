# shellcheck shell=bash
# The throwaway account that the tests run as when root runs them: players are ordinary users.

E2E_PLAYER=velkan-player

# make_player_account: makes the account when missing: no password, no login shell, a member of
# no other group.
make_player_account() {
    id -u "$E2E_PLAYER" >/dev/null 2>&1 ||
        useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$E2E_PLAYER"
}
