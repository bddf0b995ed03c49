#include "database/forms/FiltroDaGrade.h"

#include <QFont>

#include <QColor>
#include <QPixmap>

#include "database/ErroDeBanco.h"
#include "database/ModeloDaTabela.h"
#include "foundation/Mensagens.h"

TFiltroDaGrade::TFiltroDaGrade(TModeloDaTabela& modelo, QObject* pai) : QSortFilterProxyModel(pai), m_modelo(modelo) {
  setSourceModel(&modelo);
  setDynamicSortFilter(true);
}

void TFiltroDaGrade::DefineVisao(const TVisaoDoCadastro* visao) {
  beginResetModel();
  m_visao = visao;
  endResetModel();
}

const TColuna* TFiltroDaGrade::ColunaDoRegistro(int coluna) const {
  const auto& colunas = m_modelo.Tabela().Linhas()->Colunas();
  if (coluna < 0 || coluna >= static_cast<int>(colunas.size())) return nullptr;
  return &colunas[static_cast<size_t>(coluna)];
}

const TColunaDaVisao* TFiltroDaGrade::ColunaDaVisao(int coluna) const {
  const TColuna* doRegistro = ColunaDoRegistro(coluna);
  if (!doRegistro || !m_visao) return nullptr;
  return m_visao->Coluna(doRegistro->Nome);
}

int TFiltroDaGrade::ColunaDoCampo(const QString& campo) const {
  return m_modelo.Tabela().Linhas()->IndiceDaColuna(campo);
}

void TFiltroDaGrade::DefineFiltro(const QString& campo, const QString& texto) {
  m_campo = campo.toUpper();
  m_texto = texto;
  invalidateFilter();
  emit FiltroMudou();
}

void TFiltroDaGrade::DefineCondicao(TCondicao condicao) {
  m_condicao = std::move(condicao);
  invalidateFilter();
  emit FiltroMudou();
}

void TFiltroDaGrade::LimpaFiltro() {
  m_campo.clear();
  m_texto.clear();
  invalidateFilter();
  emit FiltroMudou();
}

bool TFiltroDaGrade::filterAcceptsRow(int linha, const QModelIndex&) const {
  if (linha == m_modelo.LinhaEmEdicao()) return true;
  if (m_condicao && !m_condicao(m_modelo, linha)) return false;
  if (m_campo.isEmpty()) return true;
  const int coluna = ColunaDoCampo(m_campo);
  if (coluna < 0) return true;
  // Like the database's LIKE 'text%': on the stored value, not on its picture.
  const QVariant valor = m_modelo.ValorDaCelula(linha, coluna);
  if (valor.isNull()) return false;
  return valor.toString().startsWith(m_texto, Qt::CaseInsensitive);
}

QVariant TFiltroDaGrade::data(const QModelIndex& indice, int papel) const {
  if (papel == Qt::ForegroundRole || papel == Qt::BackgroundRole || papel == Qt::FontRole) {
    const TColunaDaVisao* marcada = indice.isValid() ? ColunaDaVisao(mapToSource(indice).column()) : nullptr;
    if (marcada && marcada->Aparencia) {
      const TAparenciaDaCelula aparencia = marcada->Aparencia(QSortFilterProxyModel::data(indice, Qt::EditRole));
      if (papel == Qt::FontRole) {
        if (!aparencia.Negrito && !aparencia.Riscado) return QVariant();
        QFont fonte;
        fonte.setBold(aparencia.Negrito);
        fonte.setStrikeOut(aparencia.Riscado);
        return fonte;
      }
      const QColor cor = papel == Qt::ForegroundRole ? aparencia.Texto : aparencia.Fundo;
      if (cor.isValid()) return cor;
    }
    if (papel != Qt::ForegroundRole) return QVariant();
    if (!indice.isValid() || !m_visao || !m_visao->EmVermelho) return QVariant();
    return m_visao->EmVermelho(m_modelo, mapToSource(indice).row()) ? QVariant(QColor(Qt::red)) : QVariant();
  }
  const TColunaDaVisao* coluna = indice.isValid() ? ColunaDaVisao(mapToSource(indice).column()) : nullptr;
  if (!coluna) return QSortFilterProxyModel::data(indice, papel == kPapelDeExportacao ? int(Qt::DisplayRole) : papel);
  const QVariant valor = QSortFilterProxyModel::data(indice, Qt::EditRole);
  switch (papel) {
    case Qt::DisplayRole:
      return coluna->Texto(valor);
    case kPapelDeExportacao:
      if (coluna->Editor == TEditorDaColuna::Marca) return TColunaDaVisao::Marcado(valor) ? QStringLiteral("S") : QStringLiteral("N");
      return coluna->Texto(valor);
    case Qt::CheckStateRole:
      if (coluna->Editor != TEditorDaColuna::Marca) return QVariant();
      return TColunaDaVisao::Marcado(valor) ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
      if (coluna->Editor == TEditorDaColuna::Figura && !valor.isNull()) {
        QPixmap figura;
        if (figura.loadFromData(valor.toByteArray())) return figura;
      }
      return QVariant();
    case Qt::TextAlignmentRole:
      if (coluna->Centralizada) return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignHCenter);
      if (coluna->Editor == TEditorDaColuna::Moeda || coluna->Editor == TEditorDaColuna::Taxa ||
          coluna->Editor == TEditorDaColuna::Giro || !coluna->Formato.isEmpty())
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
      return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
    default:
      return QSortFilterProxyModel::data(indice, papel);
  }
}

bool TFiltroDaGrade::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  const TColunaDaVisao* coluna = indice.isValid() ? ColunaDaVisao(mapToSource(indice).column()) : nullptr;
  if (coluna && coluna->SomenteLeitura) return false;
  if (papel == Qt::CheckStateRole) {
    if (!coluna || coluna->Editor != TEditorDaColuna::Marca) return false;
    const bool marcado = valor.toInt() == Qt::Checked;
    return QSortFilterProxyModel::setData(indice, marcado ? QStringLiteral("S") : QStringLiteral("N"), Qt::EditRole);
  }
  if (coluna && coluna->Validador && papel == Qt::EditRole) {
    try {
      coluna->Validador(valor);
    } catch (const EErroDeBanco& erro) {
      Mensagem(erro.Texto());
      return false;
    }
  }
  return QSortFilterProxyModel::setData(indice, valor, papel);
}

Qt::ItemFlags TFiltroDaGrade::flags(const QModelIndex& indice) const {
  Qt::ItemFlags f = QSortFilterProxyModel::flags(indice);
  const TColunaDaVisao* coluna = indice.isValid() ? ColunaDaVisao(mapToSource(indice).column()) : nullptr;
  if (!coluna) return f;
  if (coluna->SomenteLeitura) return f & ~Qt::ItemIsEditable;
  if (coluna->Editor == TEditorDaColuna::Marca && (f & Qt::ItemIsEditable))
    f = (f & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable;
  return f;
}

QVariant TFiltroDaGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
    // Columns are never filtered: a section is the register's column.
    if (const TColunaDaVisao* coluna = ColunaDaVisao(secao)) return coluna->Titulo;
  }
  return QSortFilterProxyModel::headerData(secao, orientacao, papel);
}
