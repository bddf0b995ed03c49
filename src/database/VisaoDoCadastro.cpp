#include "database/VisaoDoCadastro.h"

#include <QDate>
#include <QDateTime>

#include "database/DadosDaTabela.h"
#include "foundation/DataZero.h"
#include "foundation/FormatoPorPadrao.h"
#include "foundation/MascaraDeEdicao.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Valores.h"

std::optional<TNumeroDecimal> NumeroDaCelula(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return std::nullopt;
  if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
    return TNumeroDecimal::DeDouble(valor.toDouble());
  if (valor.typeId() == QMetaType::QString) {
    QString texto = valor.toString().trimmed();
    if (texto.isEmpty()) return std::nullopt;
    // Exact NUMERIC columns arrive with a point; typed amounts with a comma.
    if (!texto.contains(QLatin1Char('.'))) texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return TNumeroDecimal::DeTexto(texto);
  }
  return TNumeroDecimal::DeTexto(valor.toString());
}

namespace {

QString ComMilhares(const QString& inteiro) {
  QString resultado;
  for (int i = 0; i < inteiro.size(); ++i) {
    if (i > 0 && (inteiro.size() - i) % 3 == 0) resultado += QLatin1Char('.');
    resultado += inteiro.at(i);
  }
  return resultado;
}

}  // namespace

QString TextoEmMoeda(const QVariant& valor) {
  const auto numero = NumeroDaCelula(valor);
  if (!numero) return valor.isValid() && !valor.isNull() ? valor.toString() : QString();
  const QString fixo = numero->Absoluto().TextoFixo(2, QLatin1Char(','));
  const int virgula = fixo.indexOf(QLatin1Char(','));
  const QString texto = ComMilhares(fixo.left(virgula)) + fixo.mid(virgula);
  const bool negativo = numero->EhNegativo() && texto != QLatin1String("0,00");
  return negativo ? QLatin1Char('(') + texto + QLatin1Char(')') : texto;
}

bool TColunaDaVisao::Marcado(const QVariant& valor) { return EhSim(valor); }

QString TColunaDaVisao::TextoDaSoma(const TNumeroDecimal& soma) const {
  if (Formato.isEmpty()) return TextoEmMoeda(soma.TextoFixo(4, QLatin1Char('.')));
  return FormataPorSecoes(soma, Formato, QLatin1Char('.'), QLatin1Char(','));
}

QString TColunaDaVisao::Texto(const QVariant& valor) const {
  if (!Formato.isEmpty()) {
    if (const auto numero = NumeroDaCelula(valor)) return FormataPorSecoes(*numero, Formato, QLatin1Char('.'), QLatin1Char(','));
  }
  switch (Editor) {
    case TEditorDaColuna::Moeda:
      return TextoEmMoeda(valor);
    case TEditorDaColuna::Taxa: {
      const auto numero = NumeroDaCelula(valor);
      return numero ? numero->ArredondadoMetadeLongeDoZero(4).TextoGeral(QLatin1Char(',')) : QString();
    }
    case TEditorDaColuna::Marca:
      return QString();  // the box says it
    case TEditorDaColuna::Figura:
      return QString();
    case TEditorDaColuna::Data: {
      // The zero date is how old rows hold "no date": it shows as none, as
      // its editor does.
      const QDate data = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date()
                         : valor.typeId() == QMetaType::QDate   ? valor.toDate()
                                                                : QDate();
      if (data.isValid()) return EhDataZero(data) ? QString() : data.toString(QStringLiteral("dd/MM/yyyy"));
      break;
    }
    case TEditorDaColuna::Mascara:
      if (valor.isNull() || valor.toString().trimmed().isEmpty()) return QString();
      return FormataMascara(valor, Mascara);
    case TEditorDaColuna::Escolhas:
      for (const auto& [valorGuardado, texto] : Escolhas)
        if (valorGuardado == valor.toString().trimmed()) return texto;
      return valor.toString();
    case TEditorDaColuna::Pesquisa: {
      if (valor.isNull() || !Pesquisa || !Pesquisa->Ativa()) return valor.isNull() ? QString() : valor.toString();
      const TDadosDaTabela& dados = *Pesquisa->Dados();
      const int chave = dados.IndiceDaColuna(ChaveDaPesquisa);
      if (chave < 0) return valor.toString();
      for (int i = 0; i < dados.Quantidade(); ++i) {
        if (!ValoresIguais(dados.Valores(i).at(chave), valor) &&
            dados.Valores(i).at(chave).toString().trimmed() != valor.toString().trimmed())
          continue;
        QStringList partes;
        for (const QString& c : ColunasDaPesquisa) {
          const int indice = dados.IndiceDaColuna(c);
          // An empty column of the other row leaves no dangling separator.
          if (indice >= 0 && !dados.Valores(i).at(indice).toString().trimmed().isEmpty())
            partes << dados.Valores(i).at(indice).toString().trimmed();
        }
        return partes.join(QStringLiteral(" - "));
      }
      return valor.toString();
    }
    case TEditorDaColuna::Memo:
      return valor.toString().section(QLatin1Char('\n'), 0, 0);
    default:
      break;
  }
  if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime) return TextoDoValor(valor);
  return valor.isNull() ? QString() : valor.toString();
}

TColunaDaVisao& TVisaoDoCadastro::Acrescenta(const QString& campo, const QString& titulo, TEditorDaColuna editor,
                                              int largura) {
  TColunaDaVisao coluna;
  coluna.Campo = campo.toUpper();
  coluna.Titulo = titulo;
  coluna.Editor = editor;
  coluna.Largura = largura;
  Colunas.push_back(std::move(coluna));
  return Colunas.back();
}

const TColunaDaVisao* TVisaoDoCadastro::Coluna(const QString& campo) const {
  for (const TColunaDaVisao& c : Colunas)
    if (c.Campo.compare(campo, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}
