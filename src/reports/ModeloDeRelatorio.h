#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// A report template as the office writes it: Relatorios/<nome>.REL, an XML
// file of our own. Every measure is in millimetres ("." as decimal point).
//
//   <relatorio duas-passagens="sim">
//     <pagina papel="A4" orientacao="retrato" margem-esquerda="10" .../>
//     <variavel nome="mPaginaInicial" tipo="inteiro" valor="1"/>
//     <titulo altura="12"> objects </titulo>
//     <cabecalho-pagina altura="10"> ... </cabecalho-pagina>
//     <grupo condicao="[DeptoCodigo]">
//       <cabecalho altura="6"> ... </cabecalho>
//       <dados conjunto="CDSAuxMovDiarioRelatorios" altura="5" marcador="[NOME]">
//         <texto x="0" y="0" largura="20" altura="5">[Evento]</texto>
//         <dados conjunto="CDSAuxMovDiarioRelatorios2" campos-mestre="CODIGO" altura="5"> ... </dados>
//       </dados>
//       <rodape altura="6"> <texto formato="1.234,56">[SUM([VALOR])]</texto> </rodape>
//     </grupo>
//     <sumario altura="8"> ... </sumario>
//     <rodape-pagina altura="8"> ... </rodape-pagina>
//   </relatorio>
//
// Objects: <texto> (text with bracketed expressions, "[[" for a bracket),
// <linha>, <retangulo>, <imagem>. Bands and objects may carry imprime-se="[...]"
// (printed only when the expression is true).

enum class TAlinhamentoHorizontal { Esquerda, Centro, Direita };
enum class TAlinhamentoVertical { Topo, Meio, Base };

struct TFonteDoRelatorio {
  QString Familia = QStringLiteral("Arial");
  double Tamanho = 9;  // points
  bool Negrito = false;
  bool Italico = false;
  bool Sublinhado = false;
};

// Inner padding of a text object, mm: its lines are laid this far inside its box.
constexpr double kFolgaHorizontalDoTexto = 0.5;
constexpr double kFolgaVerticalDoTexto = 0.3;

// Sides of a frame.
enum TBordas { SemBorda = 0, BordaEsquerda = 1, BordaTopo = 2, BordaDireita = 4, BordaBase = 8, TodasAsBordas = 15 };

struct TObjetoDoModelo {
  enum class TTipo { Texto, Linha, Retangulo, Imagem };
  TTipo Tipo = TTipo::Texto;
  int LinhaNoArquivo = 0;
  QRectF Retangulo;          // in the band, mm; a line goes from topLeft to bottomRight
  QString Texto;             // with its bracketed expressions
  QString Formato;           // "1.234,56", "dd/mm/aaaa"...; empty: the value as it is
  QString ImprimeSe;         // expression; empty: always
  TFonteDoRelatorio Fonte;
  TAlinhamentoHorizontal Alinhamento = TAlinhamentoHorizontal::Esquerda;
  TAlinhamentoVertical Vertical = TAlinhamentoVertical::Topo;
  QColor Cor = Qt::black;
  QColor Fundo;              // invalid: transparent
  int Bordas = SemBorda;
  double Espessura = 0.2;    // of frames and lines, mm
  bool Cresce = false;       // grows with its text (memos)
  bool Quebra = true;        // wraps words at its width
  QByteArray Imagem;         // embedded picture (base64 in the file)
  QString ArquivoDaImagem;   // or a picture beside the templates
};

enum class TTipoDeBanda {
  Titulo, CabecalhoDePagina, RodapeDePagina, Dados, CabecalhoDeGrupo, RodapeDeGrupo, Sumario
};

struct TBandaDoModelo;

// A group around a data band: its header prints when the condition's value
// changes, its footer before the next header and after the last row.
struct TGrupoDoModelo {
  QString Condicao;
  bool Expansivel = false;  // drill-down: the rows show only while expanded
  bool Expandido = true;
  std::unique_ptr<TBandaDoModelo> Cabecalho;
  std::unique_ptr<TBandaDoModelo> Rodape;
};

struct TBandaDoModelo {
  TTipoDeBanda Tipo = TTipoDeBanda::Dados;
  int LinhaNoArquivo = 0;
  double Altura = 0;
  QString ImprimeSe;
  QString Marcador;          // outline entry, an expression
  bool QuebraAntes = false;  // starts a new page
  std::vector<TObjetoDoModelo> Objetos;

  // Data bands only.
  QString Conjunto;                // dataset by its user name
  QStringList CamposDoMestre;      // a detail's rows: those matching the master's
  QStringList CamposDoDetalhe;     //   current values of these columns
  std::vector<TGrupoDoModelo> Grupos;                 // outermost first
  std::vector<std::unique_ptr<TBandaDoModelo>> Detalhes;  // nested data bands
};

enum class TOrientacao { Retrato, Paisagem };

struct TPaginaDoModelo {
  QString Papel = QStringLiteral("A4");
  QSizeF Tamanho{210, 297};  // mm, in the page's orientation
  TOrientacao Orientacao = TOrientacao::Retrato;
  double MargemEsquerda = 10, MargemDireita = 10, MargemSuperior = 10, MargemInferior = 10;
};

enum class TTipoDeVariavel { Texto, Inteiro, Numero, Data, Logico };

struct TVariavelDoModelo {
  QString Nome;
  TTipoDeVariavel Tipo = TTipoDeVariavel::Texto;
  QString Valor;  // the default, as typed in the file; empty: Null
  bool TemValor = false;
};

struct TErroDoModelo {
  int Linha = 0;  // 0: not tied to a line
  QString Texto;
  QString ParaExibir() const;  // "linha 12: ..." or the text
};

class TModeloDeRelatorio {
 public:
  TModeloDeRelatorio() = default;
  TModeloDeRelatorio(const TModeloDeRelatorio&) = delete;
  TModeloDeRelatorio& operator=(const TModeloDeRelatorio&) = delete;

  // Reads the file's text; what cannot be read goes to Erros(), with the
  // line. No DTD, no entity beyond the five of XML, nothing from the network.
  void LeTexto(const QByteArray& texto);
  void Limpa();
  bool Vazio() const { return m_vazio; }

  const std::vector<TErroDoModelo>& Erros() const { return m_erros; }
  void AdicionaErro(int linha, const QString& texto) { m_erros.push_back({linha, texto}); }

  TPaginaDoModelo Pagina;
  bool DuasPassagens = false;
  std::vector<TVariavelDoModelo> Variaveis;
  std::unique_ptr<TBandaDoModelo> Titulo;
  std::unique_ptr<TBandaDoModelo> CabecalhoDePagina;
  std::unique_ptr<TBandaDoModelo> RodapeDePagina;
  std::unique_ptr<TBandaDoModelo> Sumario;
  std::vector<std::unique_ptr<TBandaDoModelo>> Dados;  // master data bands, in order

  const TVariavelDoModelo* Variavel(const QString& nome) const;

 private:
  std::vector<TErroDoModelo> m_erros;
  bool m_vazio = true;
};

// Paper names the templates may give, in millimetres (portrait).
QSizeF TamanhoDoPapel(const QString& papel, bool* conhecido = nullptr);
