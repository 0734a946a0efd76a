"""An FTP server for the tests: one account over a folder, on 127.0.0.1 and a free port.

    serveur_ftp.py USER PASSWORD FOLDER

Prints the port on the first line of its output once it listens; logs every command received on
its error output (passwords masked). Stops on SIGTERM.
"""
import logging
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    user, password, folder = sys.argv[1:4]
    logging.basicConfig(level=logging.DEBUG, stream=sys.stderr, format="%(message)s")
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, folder, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.timeout = 60
    handler.auth_failed_timeout = 0.1
    server = FTPServer(("127.0.0.1", 0), handler)
    signal.signal(signal.SIGTERM, lambda *_: server.close_all() or sys.exit(0))
    print(server.address[1], flush=True)
    server.serve_forever(timeout=0.2)


if __name__ == "__main__":
    main()
