/*
 * Turns an EFD text file into participants in two steps: LeLinhasEFD gives the decoded lines, and
 * LeLinha0150 takes them one at a time, giving nothing for other records.
 */
#include "registers/ParticipanteEFD.h"

#include <QFile>

#include "foundation/Cp1252.h"
#include "foundation/ErroDeArquivo.h"

std::optional<TParticipanteEFD> LeLinha0150(const QString& linha) {
  const QStringList campos = linha.split(QLatin1Char('|'));
  // An index past the end gives an empty text, so "|0150|7|ANA|" yields CodPart "7", Nome "ANA"
  // and empty texts for the rest.
  auto campo = [&campos](int i) { return i < campos.size() ? campos.at(i) : QString(); };
  if (campo(1) != QLatin1String("0150")) return std::nullopt;
  TParticipanteEFD p;
  p.CodPart = campo(2);
  p.Nome = campo(3);
  p.CNPJ = campo(5);
  p.CPF = campo(6);
  p.IE = campo(7);
  p.CodMun = campo(8);
  p.Endereco = campo(10);
  p.Numero = campo(11);
  p.Complemento = campo(12);
  p.Bairro = campo(13);
  return p;
}

QStringList LeLinhasEFD(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly))
    throw EErroDeArquivo(QStringLiteral("Erro: não foi possível ler o arquivo ") + arquivo + QStringLiteral(". ") +
                         f.errorString());
  QString texto = DeCp1252(f.readAll());
  texto.remove(QLatin1Char('\r'));
  QStringList linhas = texto.split(QLatin1Char('\n'));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}
