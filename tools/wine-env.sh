# The environment of every Wine run here, sourced by the scripts that start
# Wine once WINEPREFIX names their prefix; cmake/Testing.cmake reads the same
# lines for the tests. Wine keeps its debug messages, and its offers to
# install Mono and Gecko, to itself; it draws Cyrillic only in a Russian
# locale.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ru_RU.UTF-8
