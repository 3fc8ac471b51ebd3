"""The app as it is installed, moved elsewhere and played in a real window.
Usage: installed_test.py <cmake> <build directory>"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile

import desktop
import player

cmake, build = sys.argv[1:]

with tempfile.TemporaryDirectory() as name, desktop.display(1024, 600) as screen:
    folder = pathlib.Path(name)
    subprocess.run([cmake, "--install", build, "--prefix", folder / "first"], check=True)
    prefix = (folder / "first").rename(folder / "moved here")
    assert "Exec=vellumere" in (prefix / "share/applications/vellumere.desktop").read_text()
    # The metainfo, and that it names the desktop entry. Its id is the entry's plain "vellumere",
    # not a reversed domain name.
    assert (prefix / "share/metainfo/vellumere.metainfo.xml").is_file()
    plain_id = "--override=cid-desktopapp-is-not-rdns=info"
    subprocess.run(
        ["appstreamcli", "validate-tree", "--no-net", "--pedantic", plain_id, prefix], check=True
    )
    # The release that it lists is the version that the executable tells.
    metainfo = (prefix / "share/metainfo/vellumere.metainfo.xml").read_text()
    listed = re.search(r'<release version="([^"]*)"', metainfo)
    told = subprocess.run(
        [prefix / "bin/vellumere", "--version"], capture_output=True, text=True, check=True
    ).stdout.split()
    assert listed and [listed[1]] == told[-1:], (listed, told)
    assert (prefix / "share/icons/hicolor/scalable/apps/vellumere.svg").is_file()

    heard = folder / "sound.raw"
    os.environ.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(heard))
    document = f"{build}/content/vellumere/game.xml"
    with player.playing(screen, prefix / "bin/vellumere", document, folder, cwd="/") as (app, me):
        me.start_game()
        me.solve(me.scenes[0])

        process = pathlib.Path(f"/proc/{app.pid}")
        assert build not in (process / "maps").read_text(), "it still uses the build directory"
        sockets = re.findall(r"socket:\[(\d+)", str([os.readlink(f) for f in process.glob("fd/*")]))
        assert set(sockets) <= set((process / "net/unix").read_text().split()), "it went online"

        me.window.close()
        assert app.wait(desktop.PATIENCE) == 0
        assert me.traced("qnwGamePausing") and not me.traced("Uncaught error")

    assert any(heard.read_bytes()), "it made no sound"
    saved = (folder / "saveStatevellumere").read_text()
    assert int(re.search(r"scene1score (\d+)", saved)[1]) > 0, saved
