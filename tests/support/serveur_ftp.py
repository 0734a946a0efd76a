"""An FTP server for the tests: one account over a folder, on 127.0.0.1 and a free port.

    serveur_ftp.py USER PASSWORD FOLDER [CUT]

With CUT, the data connection of every download (RETR) is closed after CUT bytes, as a link that
breaks off. Prints the port on the first line of its output once it listens; logs every command received on
its error output (passwords masked). Stops on SIGTERM.
"""
import logging
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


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


def main():
    user, password, folder = sys.argv[1:4]
    cut = int(sys.argv[4]) if len(sys.argv) > 4 else -1
    logging.basicConfig(level=logging.DEBUG, stream=sys.stderr, format="%(message)s")
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, folder, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.timeout = 60
    handler.auth_failed_timeout = 0.1
    if cut >= 0:
        CutDTPHandler.limit = cut
        handler.dtp_handler = CutDTPHandler
        handler.use_sendfile = False
    server = FTPServer(("127.0.0.1", 0), handler)
    signal.signal(signal.SIGTERM, lambda *_: server.close_all() or sys.exit(0))
    print(server.address[1], flush=True)
    server.serve_forever(timeout=0.2)


if __name__ == "__main__":
    main()
