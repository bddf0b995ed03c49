#include "database/forms/EstilosDaGrade.h"

namespace {

QFont FonteDasLinhas() {
  QFont fonte(QStringLiteral("Segoe UI"));
  fonte.setPixelSize(13);
  return fonte;
}

TFolhaDeEstilosDaGrade Folha(const char* nome, const char* titulo, QColor par, QColor impar, QColor selecao,
                             QColor inativo, QColor moldura, QColor topo, QColor base, QColor textoDoCabecalho,
                             QColor grupo) {
  TFolhaDeEstilosDaGrade f;
  f.Nome = QString::fromLatin1(nome);
  f.Titulo = QString::fromLatin1(titulo);
  f.Fundo = Qt::white;
  f.Conteudo = Qt::white;
  f.LinhaPar = par;
  f.LinhaImpar = impar;
  f.CaixaDeFiltro = QColor(255, 255, 225);
  f.Inativo = inativo;
  f.PesquisaIncremental = moldura;
  f.Selecao = selecao;
  f.Rodape = QColor(235, 235, 235);
  f.Grupo = grupo;
  f.CaixaDeAgrupamento = QColor(120, 120, 120);
  f.CabecalhoTopo = topo;
  f.CabecalhoBase = base;
  f.TextoDoCabecalho = textoDoCabecalho;
  f.Indicador = base;
  f.Texto = QColor(30, 30, 30);
  f.Fonte = FonteDasLinhas();
  return f;
}

}  // namespace

const std::vector<TFolhaDeEstilosDaGrade>& FolhasDeEstilosDaGrade() {
  static const std::vector<TFolhaDeEstilosDaGrade> folhas = {
      Folha("GridTableViewStyleSheetDevExpress", "DevExpress", Qt::white, QColor(245, 245, 245),
            QColor(204, 228, 247), QColor(255, 242, 204), QColor(218, 3, 57), QColor(250, 250, 250),
            QColor(222, 222, 222), QColor(40, 40, 40), QColor(232, 232, 232)),
      Folha("cxGridTableViewStyleSheet2", "DevExpress", Qt::white, QColor(234, 242, 251), QColor(189, 215, 238),
            QColor(255, 236, 179), QColor(31, 78, 121), QColor(221, 235, 247), QColor(155, 194, 230),
            QColor(20, 40, 70), QColor(221, 235, 247)),
      Folha("cxGridTableViewStyleSheet1", "Brisca02", QColor(255, 253, 240), QColor(240, 247, 232),
            QColor(198, 224, 180), QColor(255, 230, 153), QColor(84, 130, 53), QColor(226, 239, 218),
            QColor(169, 208, 142), QColor(40, 60, 20), QColor(226, 239, 218)),
      Folha("cxGridTableViewStyleSheet3", "Brisca03", Qt::white, Qt::white, QColor(217, 217, 217),
            QColor(255, 242, 204), QColor(91, 91, 91), QColor(91, 91, 91), QColor(69, 69, 69), Qt::white,
            QColor(242, 242, 242)),
      Folha("cxGridTableViewStyleSheet4", "BriscaMovto01", Qt::white, QColor(255, 248, 229),
            QColor(255, 230, 153), QColor(255, 202, 62), QColor(218, 3, 57), QColor(255, 217, 102),
            QColor(255, 192, 0), QColor(60, 40, 0), QColor(255, 242, 204)),
  };
  return folhas;
}

const TFolhaDeEstilosDaGrade& FolhaDeEstilosDaGrade(const QString& nome) {
  for (const TFolhaDeEstilosDaGrade& f : FolhasDeEstilosDaGrade())
    if (f.Nome == nome) return f;
  return FolhasDeEstilosDaGrade().front();
}

TLinhasDaGrade ProximasLinhas(TLinhasDaGrade linhas) {
  switch (linhas) {
    case TLinhasDaGrade::Ambas: return TLinhasDaGrade::Nenhuma;
    case TLinhasDaGrade::Nenhuma: return TLinhasDaGrade::Horizontais;
    case TLinhasDaGrade::Horizontais: return TLinhasDaGrade::Verticais;
    case TLinhasDaGrade::Verticais: return TLinhasDaGrade::Ambas;
  }
  return TLinhasDaGrade::Ambas;
}

int AlturaDaLinha(int tamanhoDaFonte) { return tamanhoDaFonte * 24 / 10; }
