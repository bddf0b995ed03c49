#include "esocial/framework/LeituraPorTabela.h"

#include <algorithm>

#include "foundation/DataZero.h"
#include "foundation/Moeda.h"

void TListagem::Linha(const QString& caminho, const QString& valor) {
  QString umaLinha = valor;
  umaLinha.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  umaLinha.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  umaLinha.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  m_linhas.append(caminho + QLatin1Char('=') + umaLinha);
}

namespace listagem {

QString Caminho(const QString& caminho, const QString& nome) {
  return caminho.isEmpty() ? nome : caminho + QLatin1Char('.') + nome;
}

QString Caminho(const QString& caminho, qsizetype posicao) { return Caminho(caminho, QString::number(posicao)); }

QString Valor(const QString& texto) { return texto; }

QString Valor(qint64 numero) { return QString::number(numero); }

QString Valor(bool logico) { return logico ? QStringLiteral("true") : QStringLiteral("false"); }

namespace {
QString Digitos(int numero, int largura) { return QString::number(numero).rightJustified(largura, QLatin1Char('0')); }
}  // namespace

QString Valor(const QDate& data) {
  if (!data.isValid() || EhDataZero(data)) return QString();
  return Digitos(data.year(), 4) + QLatin1Char('-') + Digitos(data.month(), 2) + QLatin1Char('-') +
         Digitos(data.day(), 2);
}

QString Valor(const QDateTime& momento) {
  const QString data = Valor(momento.date());
  if (data.isEmpty()) return QString();
  const QTime hora = momento.time();
  return data + QLatin1Char('T') + Digitos(hora.hour(), 2) + QLatin1Char(':') + Digitos(hora.minute(), 2) +
         QLatin1Char(':') + Digitos(hora.second(), 2);
}

QString Valor(const TNumeroDecimal& numero, int casas) { return numero.TextoFixo(casas, QLatin1Char('.')); }

QString Valor(const Moeda& valor) { return valor.Texto(Moeda::kCasas, QLatin1Char('.')); }

}  // namespace listagem

QVariant TContextoDeLeitura::Valor(TTipoCampoXML tipo, const TElementoXml* elemento, const QString& nome) const {
  return Leitor.ConverteCampo(tipo, elemento ? elemento->Conteudo() : QString(), nome);
}

TVersoes TVersoes::Com(const TVersoes& outra) const {
  return TVersoes(std::max(m_desde, outra.m_desde), std::min(m_ate, outra.m_ate));
}

bool TVersoes::Admite(const std::optional<TVersaoeSocial>& versao) const {
  if (m_desde > m_ate) return false;
  if (!versao) return true;
  const int posicao = static_cast<int>(*versao);
  return posicao >= m_desde && posicao <= m_ate;
}

namespace leitura {

TTipoCampoXML TipoDecimal(int casas) {
  switch (casas) {
    case 1: return TTipoCampoXML::tcDecimal1;
    case 3: return TTipoCampoXML::tcDecimal3;
    case 4: return TTipoCampoXML::tcDecimal4;
    default: return TTipoCampoXML::tcDecimal2;
  }
}

}  // namespace leitura

bool LeDocumento(const TLeitor& leitor, const QString& raiz, std::optional<TVersaoeSocial> versao,
                 const std::function<void(const TElementoXml&, const TContextoDeLeitura&)>& le) {
  try {
    if (leitor.Arquivo.size() > leitor.TamanhoMaximo || leitor.Arquivo.toUtf8().size() > leitor.TamanhoMaximo)
      return false;
    leitor.Ausentes.clear();
    const TDocumentoXml documento(leitor.Arquivo);
    // What the government never sends is not read as if it had.
    if (!documento.Recusa().isEmpty()) return false;
    const TElementoXml* elemento = documento.Raiz().Descendente(raiz);
    if (!elemento) return false;
    le(*elemento, TContextoDeLeitura(leitor, versao));
    return true;
  } catch (...) {
    // A reader of the government's documents never raises: a value that does
    // not convert ends the reading, and the caller sees False.
    return false;
  }
}
