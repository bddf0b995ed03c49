#include "esocial/framework/LeitorINI.h"

#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/dfe/TextosDFe.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/InscricaoNoEvento.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/TerminoPorSinal.h"

#include <algorithm>

namespace {

// An amount as offices type it: one decimal separator ("." or ","), the other
// one only between groups of three digits before it. A typing slip ("12x",
// "1.2.3") must stop the reading, never go out as another amount.
std::optional<TNumeroDecimal> Quantia(const QString& texto) {
  QString numero = texto;
  QString sinal;
  if (numero.startsWith(QLatin1Char('-'))) {
    sinal = QStringLiteral("-");
    numero.remove(0, 1);
  }
  const qsizetype ultimo = std::max(numero.lastIndexOf(QLatin1Char('.')), numero.lastIndexOf(QLatin1Char(',')));
  QString inteira = ultimo < 0 ? numero : numero.left(ultimo);
  const QString fracao = ultimo < 0 ? QString() : numero.mid(ultimo + 1);
  if (ultimo >= 0) {
    const QChar agrupador = numero.at(ultimo) == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    const QStringList grupos = inteira.split(agrupador);
    for (qsizetype i = 0; i < grupos.size(); ++i) {
      const qsizetype tamanho = grupos.at(i).size();
      if (grupos.size() > 1 && (i == 0 ? tamanho < 1 || tamanho > 3 : tamanho != 3)) return std::nullopt;
    }
    inteira = grupos.join(QString());
  }
  const auto digitos = [](const QString& parte) {
    return std::all_of(parte.cbegin(), parte.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
  };
  if (inteira.isEmpty() && fracao.isEmpty()) return std::nullopt;
  if (!digitos(inteira) || !digitos(fracao)) return std::nullopt;
  return TNumeroDecimal::DeTexto(sinal + (inteira.isEmpty() ? QStringLiteral("0") : inteira) +
                                 (fracao.isEmpty() ? QString() : QLatin1Char('.') + fracao));
}

}  // namespace

TLeitorINI::TLeitorINI(const QString& textoOuArquivo) : m_ini(textoOuArquivo) {}

QString TLeitorINI::PrimeiraSecao() const {
  const QStringList secoes = m_ini.Secoes();
  return secoes.isEmpty() ? QString() : secoes.first();
}

void TLeitorINI::Invalido(const QString& secao, const QString& chave, const QString& valor) {
  throw EeSocialException(QStringLiteral("INI: valor inválido em [") + secao + QStringLiteral("] ") + chave +
                          QLatin1Char('=') + valor);
}

bool TLeitorINI::Tem(const QString& secao, const QString& chave) const { return !Texto(secao, chave).isEmpty(); }

QString TLeitorINI::Texto(const QString& secao, const QString& chave, const QString& padrao) const {
  const QString valor = m_ini.LeTexto(secao, chave).trimmed();
  return valor.isEmpty() ? padrao : valor;
}

int TLeitorINI::Inteiro(const QString& secao, const QString& chave, int padrao) const {
  const QString valor = Texto(secao, chave);
  if (valor.isEmpty()) return padrao;
  bool ok = false;
  const int numero = valor.toInt(&ok);
  if (!ok) Invalido(secao, chave, valor);
  return numero;
}

TNumeroDecimal TLeitorINI::Decimal(const QString& secao, const QString& chave) const {
  const QString valor = Texto(secao, chave);
  if (valor.isEmpty()) return TNumeroDecimal();
  const std::optional<TNumeroDecimal> numero = Quantia(valor);
  if (!numero) Invalido(secao, chave, valor);
  return *numero;
}

QDate TLeitorINI::Data(const QString& secao, const QString& chave) const {
  const QString valor = Texto(secao, chave);
  if (valor.isEmpty() || valor == QLatin1String("0")) return QDate();
  try {
    return dfe::TextoParaData(valor);
  } catch (const EErroDeConversao&) {
    throw EeSocialException(QStringLiteral("INI: data inválida em [") + secao + QStringLiteral("] ") + chave +
                            QLatin1Char('=') + valor);
  }
}

void TLeitorINI::LeIdentificacao(TeSocial& evento) const {
  const QString secao = PrimeiraSecao();
  evento.Id = Texto(secao, QStringLiteral("Id"));
  evento.Sequencial = Inteiro(secao, QStringLiteral("Sequencial"));
}

void TLeitorINI::LeIdeEvento(TIdeEvento& ideEvento) const {
  const QString secao = QStringLiteral("ideEvento");
  ideEvento.procEmi = Codigo(secao, QStringLiteral("procEmi"), StrToProcEmi, QStringLiteral("1"));
  ideEvento.verProc = Texto(secao, QStringLiteral("verProc"));
}

void TLeitorINI::LeIdeEvento2(TIdeEvento2& ideEvento) const {
  const QString secao = QStringLiteral("ideEvento");
  ideEvento.indRetif = Codigo(secao, QStringLiteral("indRetif"), StrToIndRetif, QStringLiteral("1"));
  ideEvento.nrRecibo = Texto(secao, QStringLiteral("nrRecibo"));
  LeIdeEvento(ideEvento);
}

void TLeitorINI::LeIdeEmpregador(TIdeEmpregador& ideEmpregador, bool orgaoPublico) const {
  const QString secao = QStringLiteral("ideEmpregador");
  ideEmpregador.nrInsc = Texto(secao, QStringLiteral("nrInsc"));
  // Without its kind, an inscription of 11 digits is a CPF.
  ideEmpregador.tpInsc = Codigo(secao, QStringLiteral("tpInsc"), StrToTpInsc,
                                TpInscToStr(TpInscPelosDigitos(ideEmpregador.nrInsc)));
  ideEmpregador.OrgaoPublico = orgaoPublico;
}

int TLeitorINI::LeLista(const QString& secao, int largura, const QString& chave,
                        const std::function<void(const QString& secaoDoItem)>& le, TFimDaLista fim) {
  largura = qBound(1, largura, 5);
  int maximo = 9;
  for (int i = 1; i < largura; ++i) maximo = maximo * 10 + 9;
  int lidos = 0;
  for (int n = 1; n <= maximo; ++n) {
    // Tens of thousands of items are a long wait: a signal ends it.
    if (n % 256 == 0) VerificaTermino();
    const QString item = secao + dfe::PoeZeros(n, largura);
    const QString valor = Texto(item, chave);
    const bool semChave = fim == TFimDaLista::SoFim ? !m_ini.ChaveExiste(item, chave) : valor.isEmpty();
    const Qt::CaseSensitivity caixa = fim == TFimDaLista::FimMaiusculoOuVazio ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (semChave || valor.compare(QLatin1String("FIM"), caixa) == 0) return lidos;
    le(item);
    ++lidos;
  }
  // A number wider than the list's sections would name its first ones again.
  if (Tem(secao + QString::number(maximo + 1), chave))
    m_alertas << QStringLiteral("INI: a lista [") + secao + QStringLiteral("] passa de ") + QString::number(maximo) +
                     QStringLiteral(" itens; os seguintes foram ignorados.");
  return lidos;
}

bool TLeitorINI::LeGrupo(const QString& secao, const QString& chave, const std::function<void()>& le) const {
  if (!Tem(secao, chave)) return false;
  le();
  return true;
}

void TLeitorINI::Conclui(TeSocialEvento& evento) const {
  evento.GeraXML();
  evento.Gerador.ListaDeAlertas += m_alertas;
  // A loading that signs nothing (layouts whose schemas do not ship) only builds.
  if (!evento.ComponenteeSocial()->Eventos().AssinaAoCarregar) return;
  evento.AssinaEValida(evento.XML());
}
