"""An FTP server for the tests: one account over a folder, on 127.0.0.1 and a free port.

    serveur_ftp.py USER PASSWORD FOLDER [CUT [STOR_K STOR_N]] [OPTIONS]

With CUT 0 or more, the data connection of every download (RETR) is closed after CUT bytes, as a
link that breaks off. With STOR_K and STOR_N, the server stops dead (as a link that breaks off)
once the STOR_K-th upload (from 1) has received STOR_N bytes; those bytes stay written. Prints the port on the first line of its output once it listens; logs every command received on
its error output (passwords masked). Stops on SIGTERM.

Options:
  --meurt-au-renommage K   stops dead on receiving the K-th RNFR (from 1), the file sent kept
  --coupe-au-renommage K N closes the connection on receiving the K-th RNFR (from 1), then refuses
                           the N logins that follow ("421"), as a link that breaks off and comes
                           back; the server itself goes on
  --lecture-seule FOLDER   refuses to write any file below FOLDER (relative to the account's
                           home), as a read-only folder does: "550 Permission denied."
  --sans-mlsd              has no machine listing (MLSD, MLST), as some servers
  --liste-max N            lists (LIST, NLST, MLSD) only the first N names of a folder by name,
                           as servers that cap a listing's length
  --sans-remplacement      refuses to rename over an existing file (RNTO), as some servers:
                           "553 File exists."
  --sans-suppression       refuses to delete any file (DELE), as a file the account may not
                           remove: "550 Permission denied."
  --port N                 listens on port N, as the same server started again
  --meurt-a-la-suppression NAME
                           stops dead on receiving a DELE of a file named NAME, the file kept

With ORVANE_FTP_TAILLES set in its environment (a JSON object: file name -> size), the listings
(MLSD, LIST) give those files that size, whatever they hold, as a broken or hostile server would.
"""
import errno
import json
import logging
import os
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


class ListedSizesFS(AbstractedFS):
    """Lists the sizes given by file name in place of the real ones."""

    sizes = {}

    def stat(self, path):
        st = super().stat(path)
        size = self.sizes.get(os.path.basename(path))
        if size is None:
            return st
        values = list(st)
        values[6] = size  # st_size
        return os.stat_result(values)


class CutDTPHandler(DTPHandler):
    """Closes a download's data connection after `limit` bytes; the server then answers 426."""

    limit = 0

    def send(self, data):
        # A download is the one transfer that sends a file (the command is named only later).
        if self.file_obj is not None and not self.receive:
            left = self.limit - self.tot_bytes_sent
            if left <= 0:
                self.handle_close()
                return 0
            data = data[:left]
        return super().send(data)


class StopDTPHandler(CutDTPHandler):
    """Kills the server once the chosen upload has received its bytes."""

    stor_k = 0
    stor_n = 0
    stors = 0

    def handle_read(self):
        if self.receive and StopDTPHandler.stors == StopDTPHandler.stor_k:
            chunk = self.recv(self.ac_in_buffer_size)
            left = StopDTPHandler.stor_n - self.tot_bytes_received
            self.file_obj.write(chunk[:max(left, 0)])
            self.tot_bytes_received += len(chunk)
            if self.tot_bytes_received >= StopDTPHandler.stor_n or not chunk:
                self.file_obj.flush()
                os.fsync(self.file_obj.fileno())
                os._exit(0)
            return
        super().handle_read()

    handle_read_event = handle_read


class CountingFTPHandler(FTPHandler):
    rnfr_k = 0
    rnfrs = 0
    cut_k = 0
    refusals_after_cut = 0
    refusals = 0

    def handle(self):
        if CountingFTPHandler.refusals > 0:
            CountingFTPHandler.refusals -= 1
            self.log("refused login after the cut")
            self.respond("421 Service not available, closing control connection.")
            self.close_when_done()
            return
        super().handle()

    def ftp_STOR(self, file, mode="w"):
        StopDTPHandler.stors += 1
        return super().ftp_STOR(file, mode)

    def ftp_RNFR(self, path):
        CountingFTPHandler.rnfrs += 1
        if CountingFTPHandler.rnfrs == CountingFTPHandler.rnfr_k:
            os._exit(0)
        if CountingFTPHandler.rnfrs == CountingFTPHandler.cut_k:
            CountingFTPHandler.refusals = CountingFTPHandler.refusals_after_cut
            self.log("connection cut")
            self.close()
            return
        return super().ftp_RNFR(path)

    no_replace = False
    no_delete = False
    dele_name = None

    def ftp_DELE(self, path):
        if os.path.basename(path) == CountingFTPHandler.dele_name:
            os._exit(0)
        if CountingFTPHandler.no_delete:
            self.respond("550 Permission denied.")
            return
        return super().ftp_DELE(path)

    def ftp_RNTO(self, path):
        if CountingFTPHandler.no_replace and os.path.lexists(path):
            self._rnfr = None
            self.respond("553 File exists.")
            return
        return super().ftp_RNTO(path)


class ReadOnlyFS(AbstractedFS):
    """Refuses to open for writing any file below `folder`."""

    folder = None

    def open(self, filename, mode):
        if "r" not in mode or "+" in mode:
            if os.path.commonpath([os.path.realpath(filename), ReadOnlyFS.folder]) == ReadOnlyFS.folder:
                raise PermissionError(errno.EACCES, os.strerror(errno.EACCES), filename)
        return super().open(filename, mode)


class CappedFS(AbstractedFS):
    """Lists only the first `most` names of a folder, sorted."""

    most = 0

    def listdir(self, path):
        return sorted(super().listdir(path))[:CappedFS.most]

    def listdirinfo(self, path):
        return self.listdir(path)


def option(name, has_value=True):
    """Takes an option off the command line: its value, True for a flag, None when absent."""
    if name not in sys.argv:
        return None
    i = sys.argv.index(name)
    value = sys.argv[i + 1] if has_value else True
    del sys.argv[i:i + (2 if has_value else 1)]
    return value


def main():
    rnfr_k = option("--meurt-au-renommage")
    if "--coupe-au-renommage" in sys.argv:
        i = sys.argv.index("--coupe-au-renommage")
        CountingFTPHandler.cut_k = int(sys.argv[i + 1])
        CountingFTPHandler.refusals_after_cut = int(sys.argv[i + 2])
        del sys.argv[i:i + 3]
    read_only = option("--lecture-seule")
    no_mlsd = option("--sans-mlsd", has_value=False)
    most = option("--liste-max")
    CountingFTPHandler.no_replace = bool(option("--sans-remplacement", has_value=False))
    CountingFTPHandler.no_delete = bool(option("--sans-suppression", has_value=False))
    CountingFTPHandler.dele_name = option("--meurt-a-la-suppression")
    port = int(option("--port") or 0)
    user, password, folder = sys.argv[1:4]
    cut = int(sys.argv[4]) if len(sys.argv) > 4 else -1
    stor_k, stor_n = (int(sys.argv[5]), int(sys.argv[6])) if len(sys.argv) > 6 else (0, 0)
    logging.basicConfig(level=logging.DEBUG, stream=sys.stderr, format="%(message)s")
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, folder, perm="elradfmwMT")
    handler = CountingFTPHandler
    handler.authorizer = authorizer
    handler.timeout = 60
    handler.auth_failed_timeout = 0.1
    if os.environ.get("ORVANE_FTP_TAILLES"):
        ListedSizesFS.sizes = json.loads(os.environ["ORVANE_FTP_TAILLES"])
        handler.abstracted_fs = ListedSizesFS
    if cut >= 0:
        CutDTPHandler.limit = cut
        handler.dtp_handler = CutDTPHandler
        handler.use_sendfile = False
    if rnfr_k is not None:
        CountingFTPHandler.rnfr_k = int(rnfr_k)
    if read_only is not None:
        ReadOnlyFS.folder = os.path.realpath(os.path.join(folder, read_only))
        handler.abstracted_fs = ReadOnlyFS
    if most is not None:
        CappedFS.most = int(most)
        handler.abstracted_fs = CappedFS
    if no_mlsd:
        handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k not in ("MLSD", "MLST")}
    if stor_k > 0:
        CutDTPHandler.limit = cut if cut >= 0 else 1 << 62
        StopDTPHandler.stor_k = stor_k
        StopDTPHandler.stor_n = stor_n
        handler.dtp_handler = StopDTPHandler
        handler.use_sendfile = False
    server = FTPServer(("127.0.0.1", port), handler)
    signal.signal(signal.SIGTERM, lambda *_: server.close_all() or sys.exit(0))
    print(server.address[1], flush=True)
    server.serve_forever(timeout=0.2)


if __name__ == "__main__":
    main()
