#pragma once

#include <QDir>

#include "EventosDeTeste.h"
#include "esocial/framework/ElementoXml.h"

inline QStringList LinhasDaSaida(const QByteArray& texto) {
  return QString::fromUtf8(texto).split('\n', Qt::SkipEmptyParts);
}

// The names of the children of the first element `grupo`, in order.
inline QString Filhos(const QString& documento, const char16_t* grupo) {
  const TDocumentoXml xml(documento);
  const TElementoXml* elemento = xml.Raiz().Descendente(grupo);
  if (elemento == nullptr) return QStringLiteral("(ausente)");
  QStringList nomes;
  for (const TElementoXml& filho : elemento->Filhos()) nomes << filho.Nome();
  return nomes.join(' ');
}

// One INI at a time through esocialctl carrega: the folder of saved events is
// emptied first, and the one file saved is checked against its S-1.2 schema
// and its signature.
class CargaDeTeste : public ComponenteDeTeste {
 protected:
  // The saved file's name; `tipo` is the code its line must name.
  QString Carrega(const QByteArray& ini, const QString& esquema, const QString& tipo) {
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando s = Esocialctl({"carrega", Grava(QStringLiteral("carga%1.ini").arg(++m_numero), ini)});
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    const QStringList linhas = LinhasDaSaida(s.saida);
    if (linhas.size() != 1) {
      ADD_FAILURE() << s.saida.toStdString();
      return {};
    }
    EXPECT_EQ(linhas.first().section('\t', 0, 0), tipo);
    const QString salvo = linhas.first().section('\t', 2);
    EXPECT_TRUE(salvo.endsWith("-" + tipo + "-0.xml")) << salvo.toStdString();
    ValidoEAssinado(salvo, esquema);
    return salvo;
  }
  QString CarregaTexto(const QByteArray& ini, const QString& esquema, const QString& tipo) {
    return QString::fromUtf8(LeArquivoDeTeste(Carrega(ini, esquema, tipo)));
  }

  // The document `documento` loaded again with --refazer: the file saved.
  QByteArray Refaz(const QByteArray& documento, const QStringList& opcoes = {}) {
    const QString copia = Grava(QStringLiteral("copia.xml"), documento);
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando r = Esocialctl(QStringList{"carrega", "--refazer", copia} + opcoes);
    EXPECT_EQ(r.status, 0) << r.erros.toStdString();
    return LeArquivoDeTeste(LinhasDaSaida(r.saida).value(0).section('\t', 2, 2));
  }

  int m_numero = 0;
};
