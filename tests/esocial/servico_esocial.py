#!/usr/bin/env python3
"""A fake eSocial web service for the tests: HTTPS on 127.0.0.1 with a client
certificate required. Every request is recorded in --pasta as NNNN.http (the
request line, the headers, a blank line and the body, byte for byte) as soon as
it has been read, before any delay, so a test sees it even while the answer
waits. The answer comes from the scenario file (JSON):
    {"status": 200, "atraso": 0, "corpo": "<soap...>"}   or "arquivo": path
    optional: "tls_maximo": "1.2"; "bloco": bytes and "pausa": seconds to read
    the body that many bytes at a time with a pause between (a slow link).
"atraso" is in seconds. The port is printed on the first line of stdout.
Standard library only; runs until killed."""

import argparse
import http.server
import json
import os
import socket
import socketserver
import ssl
import sys
import threading
import time


def le_cenario(caminho):
    if not caminho:
        return {"status": 200, "atraso": 0, "corpo": ""}
    with open(caminho, encoding="utf-8") as arquivo:
        cenario = json.load(arquivo)
    if "arquivo" in cenario:
        with open(cenario["arquivo"], "rb") as corpo:
            cenario["bytes"] = corpo.read()
    return cenario


class Servidor(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, endereco, tratador, contexto, pasta, cenario):
        self.cenario = cenario
        super().__init__(endereco, tratador)
        self.contexto = contexto
        self.pasta = pasta
        self.trava = threading.Lock()
        self.numero = 0

    # No name lookup of the address: the machine may have no resolver.
    def server_bind(self):
        if self.cenario.get("bloco"):
            # A small window, so the slow reader holds the client back instead
            # of its buffers swallowing the whole body at once.
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 65536)
        socketserver.TCPServer.server_bind(self)
        self.server_name = "127.0.0.1"
        self.server_port = self.server_address[1]

    # The handshake runs in the request's own thread: a client that never
    # finishes it does not hold the others up.
    def finish_request(self, request, client_address):
        try:
            request.settimeout(30)
            protegido = self.contexto.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        try:
            self.RequestHandlerClass(protegido, client_address, self)
        finally:
            try:
                protegido.close()
            except OSError:
                pass

    def grava(self, bruto):
        with self.trava:
            self.numero += 1
            nome = os.path.join(self.pasta, "%04d.http" % self.numero)
        provisorio = nome + ".parcial"
        with open(provisorio, "wb") as arquivo:
            arquivo.write(bruto)
        os.replace(provisorio, nome)


class Tratador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, formato, *argumentos):
        pass

    def do_POST(self):
        tamanho = int(self.headers.get("Content-Length", "0"))
        cenario = self.server.cenario
        bloco = int(cenario.get("bloco", 0)) or max(tamanho, 1)
        corpo = b""
        while len(corpo) < tamanho:
            parte = self.rfile.read(min(bloco, tamanho - len(corpo)))
            if not parte:
                return
            corpo += parte
            if cenario.get("pausa") and len(corpo) < tamanho:
                time.sleep(float(cenario["pausa"]))
        cabecalhos = b"".join(
            ("%s: %s\r\n" % (nome, valor)).encode("latin-1") for nome, valor in self.headers.items()
        )
        self.server.grava(self.requestline.encode("latin-1") + b"\r\n" + cabecalhos + b"\r\n" + corpo)
        if cenario.get("atraso"):
            time.sleep(float(cenario["atraso"]))
        resposta = cenario.get("bytes")
        if resposta is None:
            resposta = cenario.get("corpo", "").encode("utf-8")
        self.send_response(int(cenario.get("status", 200)))
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(resposta)))
        self.end_headers()
        try:
            self.wfile.write(resposta)
        except OSError:
            pass

    do_GET = do_POST


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("--certificado", required=True, help="server certificate (PEM)")
    argumentos.add_argument("--chave", required=True, help="its key (PEM)")
    argumentos.add_argument("--ca", required=True, help="authority of the client certificates")
    argumentos.add_argument("--pasta", required=True, help="where requests are recorded")
    argumentos.add_argument("--cenario", default="", help="scenario file (JSON)")
    opcoes = argumentos.parse_args()

    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.minimum_version = ssl.TLSVersion.TLSv1_2
    contexto.load_cert_chain(opcoes.certificado, opcoes.chave)
    contexto.load_verify_locations(opcoes.ca)
    contexto.verify_mode = ssl.CERT_REQUIRED

    cenario = le_cenario(opcoes.cenario)
    if cenario.get("tls_maximo") == "1.2":
        contexto.maximum_version = ssl.TLSVersion.TLSv1_2
    os.makedirs(opcoes.pasta, exist_ok=True)
    servidor = Servidor(("127.0.0.1", 0), Tratador, contexto, opcoes.pasta, cenario)
    print(servidor.server_address[1], flush=True)
    try:
        servidor.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
