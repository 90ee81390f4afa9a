<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="wobbleton" tilewidth="32" tileheight="32" tilecount="528" columns="16">
 <image source="wobbleton.png" width="512" height="1056"/>
 <tile id="0">
  <properties>
   <property name="name" value="world1/ground_tl"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="name" value="world1/ground_t"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="name" value="world1/ground_tr"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="name" value="world1/ground_l"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="name" value="world1/ground_m"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="name" value="world1/ground_r"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="name" value="world1/ground_bl"/>
  </properties>
 </tile>
 <tile id="7">
  <properties>
   <property name="name" value="world1/ground_b"/>
  </properties>
 </tile>
 <tile id="8">
  <properties>
   <property name="name" value="world1/ground_br"/>
  </properties>
 </tile>
 <tile id="9">
  <properties>
   <property name="name" value="world1/ground_single"/>
  </properties>
 </tile>
 <tile id="10">
  <properties>
   <property name="name" value="world1/ground_tlr"/>
  </properties>
 </tile>
 <tile id="11">
  <properties>
   <property name="name" value="world1/ground_lr"/>
  </properties>
 </tile>
 <tile id="12">
  <properties>
   <property name="name" value="world1/platform_l"/>
  </properties>
 </tile>
 <tile id="13">
  <properties>
   <property name="name" value="world1/platform_m"/>
  </properties>
 </tile>
 <tile id="14">
  <properties>
   <property name="name" value="world1/platform_r"/>
  </properties>
 </tile>
 <tile id="15">
  <properties>
   <property name="name" value="world1/platform_single"/>
  </properties>
 </tile>
 <tile id="16">
  <properties>
   <property name="name" value="world1/wall_t"/>
  </properties>
 </tile>
 <tile id="17">
  <properties>
   <property name="name" value="world1/wall_m"/>
  </properties>
 </tile>
 <tile id="18">
  <properties>
   <property name="name" value="world1/column_t"/>
  </properties>
 </tile>
 <tile id="19">
  <properties>
   <property name="name" value="world1/column_m"/>
  </properties>
 </tile>
 <tile id="20">
  <properties>
   <property name="name" value="world1/deco_bush_l"/>
  </properties>
 </tile>
 <tile id="21">
  <properties>
   <property name="name" value="world1/deco_bush_r"/>
  </properties>
 </tile>
 <tile id="22">
  <properties>
   <property name="name" value="world1/deco_flowers"/>
  </properties>
 </tile>
 <tile id="23">
  <properties>
   <property name="name" value="world1/deco_tuft"/>
  </properties>
 </tile>
 <tile id="24">
  <properties>
   <property name="name" value="world1/deco_rock"/>
  </properties>
 </tile>
 <tile id="25">
  <properties>
   <property name="name" value="world1/deco_fence"/>
  </properties>
 </tile>
 <tile id="26">
  <properties>
   <property name="name" value="world1/deco_sign"/>
  </properties>
 </tile>
 <tile id="64">
  <properties>
   <property name="name" value="world2/ground_tl"/>
  </properties>
 </tile>
 <tile id="65">
  <properties>
   <property name="name" value="world2/ground_t"/>
  </properties>
 </tile>
 <tile id="66">
  <properties>
   <property name="name" value="world2/ground_tr"/>
  </properties>
 </tile>
 <tile id="67">
  <properties>
   <property name="name" value="world2/ground_l"/>
  </properties>
 </tile>
 <tile id="68">
  <properties>
   <property name="name" value="world2/ground_m"/>
  </properties>
 </tile>
 <tile id="69">
  <properties>
   <property name="name" value="world2/ground_r"/>
  </properties>
 </tile>
 <tile id="70">
  <properties>
   <property name="name" value="world2/ground_bl"/>
  </properties>
 </tile>
 <tile id="71">
  <properties>
   <property name="name" value="world2/ground_b"/>
  </properties>
 </tile>
 <tile id="72">
  <properties>
   <property name="name" value="world2/ground_br"/>
  </properties>
 </tile>
 <tile id="73">
  <properties>
   <property name="name" value="world2/ground_single"/>
  </properties>
 </tile>
 <tile id="74">
  <properties>
   <property name="name" value="world2/ground_tlr"/>
  </properties>
 </tile>
 <tile id="75">
  <properties>
   <property name="name" value="world2/ground_lr"/>
  </properties>
 </tile>
 <tile id="76">
  <properties>
   <property name="name" value="world2/platform_l"/>
  </properties>
 </tile>
 <tile id="77">
  <properties>
   <property name="name" value="world2/platform_m"/>
  </properties>
 </tile>
 <tile id="78">
  <properties>
   <property name="name" value="world2/platform_r"/>
  </properties>
 </tile>
 <tile id="79">
  <properties>
   <property name="name" value="world2/platform_single"/>
  </properties>
 </tile>
 <tile id="80">
  <properties>
   <property name="name" value="world2/wall_t"/>
  </properties>
 </tile>
 <tile id="81">
  <properties>
   <property name="name" value="world2/wall_m"/>
  </properties>
 </tile>
 <tile id="82">
  <properties>
   <property name="name" value="world2/column_t"/>
  </properties>
 </tile>
 <tile id="83">
  <properties>
   <property name="name" value="world2/column_m"/>
  </properties>
 </tile>
 <tile id="84">
  <properties>
   <property name="name" value="world2/deco_bush_l"/>
  </properties>
 </tile>
 <tile id="85">
  <properties>
   <property name="name" value="world2/deco_bush_r"/>
  </properties>
 </tile>
 <tile id="86">
  <properties>
   <property name="name" value="world2/deco_flowers"/>
  </properties>
 </tile>
 <tile id="87">
  <properties>
   <property name="name" value="world2/deco_tuft"/>
  </properties>
 </tile>
 <tile id="88">
  <properties>
   <property name="name" value="world2/deco_rock"/>
  </properties>
 </tile>
 <tile id="89">
  <properties>
   <property name="name" value="world2/deco_fence"/>
  </properties>
 </tile>
 <tile id="90">
  <properties>
   <property name="name" value="world2/deco_sign"/>
  </properties>
 </tile>
 <tile id="91">
  <properties>
   <property name="name" value="world2/deco_cactus"/>
  </properties>
 </tile>
 <tile id="128">
  <properties>
   <property name="name" value="world3/ground_tl"/>
  </properties>
 </tile>
 <tile id="129">
  <properties>
   <property name="name" value="world3/ground_t"/>
  </properties>
 </tile>
 <tile id="130">
  <properties>
   <property name="name" value="world3/ground_tr"/>
  </properties>
 </tile>
 <tile id="131">
  <properties>
   <property name="name" value="world3/ground_l"/>
  </properties>
 </tile>
 <tile id="132">
  <properties>
   <property name="name" value="world3/ground_m"/>
  </properties>
 </tile>
 <tile id="133">
  <properties>
   <property name="name" value="world3/ground_r"/>
  </properties>
 </tile>
 <tile id="134">
  <properties>
   <property name="name" value="world3/ground_bl"/>
  </properties>
 </tile>
 <tile id="135">
  <properties>
   <property name="name" value="world3/ground_b"/>
  </properties>
 </tile>
 <tile id="136">
  <properties>
   <property name="name" value="world3/ground_br"/>
  </properties>
 </tile>
 <tile id="137">
  <properties>
   <property name="name" value="world3/ground_single"/>
  </properties>
 </tile>
 <tile id="138">
  <properties>
   <property name="name" value="world3/ground_tlr"/>
  </properties>
 </tile>
 <tile id="139">
  <properties>
   <property name="name" value="world3/ground_lr"/>
  </properties>
 </tile>
 <tile id="140">
  <properties>
   <property name="name" value="world3/platform_l"/>
  </properties>
 </tile>
 <tile id="141">
  <properties>
   <property name="name" value="world3/platform_m"/>
  </properties>
 </tile>
 <tile id="142">
  <properties>
   <property name="name" value="world3/platform_r"/>
  </properties>
 </tile>
 <tile id="143">
  <properties>
   <property name="name" value="world3/platform_single"/>
  </properties>
 </tile>
 <tile id="144">
  <properties>
   <property name="name" value="world3/wall_t"/>
  </properties>
 </tile>
 <tile id="145">
  <properties>
   <property name="name" value="world3/wall_m"/>
  </properties>
 </tile>
 <tile id="146">
  <properties>
   <property name="name" value="world3/column_t"/>
  </properties>
 </tile>
 <tile id="147">
  <properties>
   <property name="name" value="world3/column_m"/>
  </properties>
 </tile>
 <tile id="148">
  <properties>
   <property name="name" value="world3/deco_bush_l"/>
  </properties>
 </tile>
 <tile id="149">
  <properties>
   <property name="name" value="world3/deco_bush_r"/>
  </properties>
 </tile>
 <tile id="150">
  <properties>
   <property name="name" value="world3/deco_flowers"/>
  </properties>
 </tile>
 <tile id="151">
  <properties>
   <property name="name" value="world3/deco_tuft"/>
  </properties>
 </tile>
 <tile id="152">
  <properties>
   <property name="name" value="world3/deco_rock"/>
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="name" value="world3/deco_fence"/>
  </properties>
 </tile>
 <tile id="154">
  <properties>
   <property name="name" value="world3/deco_sign"/>
  </properties>
 </tile>
 <tile id="155">
  <properties>
   <property name="name" value="world3/deco_pine"/>
  </properties>
 </tile>
 <tile id="192">
  <properties>
   <property name="name" value="world4/ground_tl"/>
  </properties>
 </tile>
 <tile id="193">
  <properties>
   <property name="name" value="world4/ground_t"/>
  </properties>
 </tile>
 <tile id="194">
  <properties>
   <property name="name" value="world4/ground_tr"/>
  </properties>
 </tile>
 <tile id="195">
  <properties>
   <property name="name" value="world4/ground_l"/>
  </properties>
 </tile>
 <tile id="196">
  <properties>
   <property name="name" value="world4/ground_m"/>
  </properties>
 </tile>
 <tile id="197">
  <properties>
   <property name="name" value="world4/ground_r"/>
  </properties>
 </tile>
 <tile id="198">
  <properties>
   <property name="name" value="world4/ground_bl"/>
  </properties>
 </tile>
 <tile id="199">
  <properties>
   <property name="name" value="world4/ground_b"/>
  </properties>
 </tile>
 <tile id="200">
  <properties>
   <property name="name" value="world4/ground_br"/>
  </properties>
 </tile>
 <tile id="201">
  <properties>
   <property name="name" value="world4/ground_single"/>
  </properties>
 </tile>
 <tile id="202">
  <properties>
   <property name="name" value="world4/ground_tlr"/>
  </properties>
 </tile>
 <tile id="203">
  <properties>
   <property name="name" value="world4/ground_lr"/>
  </properties>
 </tile>
 <tile id="204">
  <properties>
   <property name="name" value="world4/platform_l"/>
  </properties>
 </tile>
 <tile id="205">
  <properties>
   <property name="name" value="world4/platform_m"/>
  </properties>
 </tile>
 <tile id="206">
  <properties>
   <property name="name" value="world4/platform_r"/>
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="name" value="world4/platform_single"/>
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="name" value="world4/wall_t"/>
  </properties>
 </tile>
 <tile id="209">
  <properties>
   <property name="name" value="world4/wall_m"/>
  </properties>
 </tile>
 <tile id="210">
  <properties>
   <property name="name" value="world4/column_t"/>
  </properties>
 </tile>
 <tile id="211">
  <properties>
   <property name="name" value="world4/column_m"/>
  </properties>
 </tile>
 <tile id="212">
  <properties>
   <property name="name" value="world4/deco_bush_l"/>
  </properties>
 </tile>
 <tile id="213">
  <properties>
   <property name="name" value="world4/deco_bush_r"/>
  </properties>
 </tile>
 <tile id="214">
  <properties>
   <property name="name" value="world4/deco_flowers"/>
  </properties>
 </tile>
 <tile id="215">
  <properties>
   <property name="name" value="world4/deco_tuft"/>
  </properties>
 </tile>
 <tile id="216">
  <properties>
   <property name="name" value="world4/deco_rock"/>
  </properties>
 </tile>
 <tile id="217">
  <properties>
   <property name="name" value="world4/deco_fence"/>
  </properties>
 </tile>
 <tile id="218">
  <properties>
   <property name="name" value="world4/deco_sign"/>
  </properties>
 </tile>
 <tile id="219">
  <properties>
   <property name="name" value="world4/deco_crystal"/>
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="name" value="castle/ground_tl"/>
  </properties>
 </tile>
 <tile id="257">
  <properties>
   <property name="name" value="castle/ground_t"/>
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="name" value="castle/ground_tr"/>
  </properties>
 </tile>
 <tile id="259">
  <properties>
   <property name="name" value="castle/ground_l"/>
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="name" value="castle/ground_m"/>
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="name" value="castle/ground_r"/>
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="name" value="castle/ground_bl"/>
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="name" value="castle/ground_b"/>
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="name" value="castle/ground_br"/>
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="name" value="castle/ground_single"/>
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="name" value="castle/ground_tlr"/>
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="name" value="castle/ground_lr"/>
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="name" value="castle/platform_l"/>
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="name" value="castle/platform_m"/>
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="name" value="castle/platform_r"/>
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="name" value="castle/platform_single"/>
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="name" value="castle/wall_t"/>
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="name" value="castle/wall_m"/>
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="name" value="castle/column_t"/>
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="name" value="castle/column_m"/>
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="name" value="castle/deco_bush_l"/>
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="name" value="castle/deco_bush_r"/>
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="name" value="castle/deco_flowers"/>
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="name" value="castle/deco_tuft"/>
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="name" value="castle/deco_rock"/>
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="name" value="castle/deco_fence"/>
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="name" value="castle/deco_sign"/>
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="name" value="castle/deco_torch"/>
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="name" value="castle/deco_banner"/>
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="name" value="castle/deco_window"/>
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="name" value="castle/door_tl"/>
  </properties>
 </tile>
 <tile id="287">
  <properties>
   <property name="name" value="castle/door_tr"/>
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="name" value="castle/door_l"/>
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="name" value="castle/door_r"/>
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="name" value="underground/ground_tl"/>
  </properties>
 </tile>
 <tile id="321">
  <properties>
   <property name="name" value="underground/ground_t"/>
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="name" value="underground/ground_tr"/>
  </properties>
 </tile>
 <tile id="323">
  <properties>
   <property name="name" value="underground/ground_l"/>
  </properties>
 </tile>
 <tile id="324">
  <properties>
   <property name="name" value="underground/ground_m"/>
  </properties>
 </tile>
 <tile id="325">
  <properties>
   <property name="name" value="underground/ground_r"/>
  </properties>
 </tile>
 <tile id="326">
  <properties>
   <property name="name" value="underground/ground_bl"/>
  </properties>
 </tile>
 <tile id="327">
  <properties>
   <property name="name" value="underground/ground_b"/>
  </properties>
 </tile>
 <tile id="328">
  <properties>
   <property name="name" value="underground/ground_br"/>
  </properties>
 </tile>
 <tile id="329">
  <properties>
   <property name="name" value="underground/ground_single"/>
  </properties>
 </tile>
 <tile id="330">
  <properties>
   <property name="name" value="underground/ground_tlr"/>
  </properties>
 </tile>
 <tile id="331">
  <properties>
   <property name="name" value="underground/ground_lr"/>
  </properties>
 </tile>
 <tile id="332">
  <properties>
   <property name="name" value="underground/platform_l"/>
  </properties>
 </tile>
 <tile id="333">
  <properties>
   <property name="name" value="underground/platform_m"/>
  </properties>
 </tile>
 <tile id="334">
  <properties>
   <property name="name" value="underground/platform_r"/>
  </properties>
 </tile>
 <tile id="335">
  <properties>
   <property name="name" value="underground/platform_single"/>
  </properties>
 </tile>
 <tile id="336">
  <properties>
   <property name="name" value="underground/wall_t"/>
  </properties>
 </tile>
 <tile id="337">
  <properties>
   <property name="name" value="underground/wall_m"/>
  </properties>
 </tile>
 <tile id="338">
  <properties>
   <property name="name" value="underground/column_t"/>
  </properties>
 </tile>
 <tile id="339">
  <properties>
   <property name="name" value="underground/column_m"/>
  </properties>
 </tile>
 <tile id="340">
  <properties>
   <property name="name" value="underground/deco_bush_l"/>
  </properties>
 </tile>
 <tile id="341">
  <properties>
   <property name="name" value="underground/deco_bush_r"/>
  </properties>
 </tile>
 <tile id="342">
  <properties>
   <property name="name" value="underground/deco_flowers"/>
  </properties>
 </tile>
 <tile id="343">
  <properties>
   <property name="name" value="underground/deco_tuft"/>
  </properties>
 </tile>
 <tile id="344">
  <properties>
   <property name="name" value="underground/deco_rock"/>
  </properties>
 </tile>
 <tile id="345">
  <properties>
   <property name="name" value="underground/deco_fence"/>
  </properties>
 </tile>
 <tile id="346">
  <properties>
   <property name="name" value="underground/deco_sign"/>
  </properties>
 </tile>
 <tile id="347">
  <properties>
   <property name="name" value="underground/deco_crystal"/>
  </properties>
 </tile>
 <tile id="348">
  <properties>
   <property name="name" value="underground/deco_stalactite"/>
  </properties>
 </tile>
 <tile id="384">
  <properties>
   <property name="name" value="water/ground_tl"/>
  </properties>
 </tile>
 <tile id="385">
  <properties>
   <property name="name" value="water/ground_t"/>
  </properties>
 </tile>
 <tile id="386">
  <properties>
   <property name="name" value="water/ground_tr"/>
  </properties>
 </tile>
 <tile id="387">
  <properties>
   <property name="name" value="water/ground_l"/>
  </properties>
 </tile>
 <tile id="388">
  <properties>
   <property name="name" value="water/ground_m"/>
  </properties>
 </tile>
 <tile id="389">
  <properties>
   <property name="name" value="water/ground_r"/>
  </properties>
 </tile>
 <tile id="390">
  <properties>
   <property name="name" value="water/ground_bl"/>
  </properties>
 </tile>
 <tile id="391">
  <properties>
   <property name="name" value="water/ground_b"/>
  </properties>
 </tile>
 <tile id="392">
  <properties>
   <property name="name" value="water/ground_br"/>
  </properties>
 </tile>
 <tile id="393">
  <properties>
   <property name="name" value="water/ground_single"/>
  </properties>
 </tile>
 <tile id="394">
  <properties>
   <property name="name" value="water/ground_tlr"/>
  </properties>
 </tile>
 <tile id="395">
  <properties>
   <property name="name" value="water/ground_lr"/>
  </properties>
 </tile>
 <tile id="396">
  <properties>
   <property name="name" value="water/platform_l"/>
  </properties>
 </tile>
 <tile id="397">
  <properties>
   <property name="name" value="water/platform_m"/>
  </properties>
 </tile>
 <tile id="398">
  <properties>
   <property name="name" value="water/platform_r"/>
  </properties>
 </tile>
 <tile id="399">
  <properties>
   <property name="name" value="water/platform_single"/>
  </properties>
 </tile>
 <tile id="400">
  <properties>
   <property name="name" value="water/wall_t"/>
  </properties>
 </tile>
 <tile id="401">
  <properties>
   <property name="name" value="water/wall_m"/>
  </properties>
 </tile>
 <tile id="402">
  <properties>
   <property name="name" value="water/column_t"/>
  </properties>
 </tile>
 <tile id="403">
  <properties>
   <property name="name" value="water/column_m"/>
  </properties>
 </tile>
 <tile id="404">
  <properties>
   <property name="name" value="water/deco_bush_l"/>
  </properties>
 </tile>
 <tile id="405">
  <properties>
   <property name="name" value="water/deco_bush_r"/>
  </properties>
 </tile>
 <tile id="406">
  <properties>
   <property name="name" value="water/deco_flowers"/>
  </properties>
 </tile>
 <tile id="407">
  <properties>
   <property name="name" value="water/deco_tuft"/>
  </properties>
 </tile>
 <tile id="408">
  <properties>
   <property name="name" value="water/deco_rock"/>
  </properties>
 </tile>
 <tile id="409">
  <properties>
   <property name="name" value="water/deco_fence"/>
  </properties>
 </tile>
 <tile id="410">
  <properties>
   <property name="name" value="water/deco_sign"/>
  </properties>
 </tile>
 <tile id="411">
  <properties>
   <property name="name" value="water/deco_seaweed"/>
  </properties>
 </tile>
 <tile id="412">
  <properties>
   <property name="name" value="water/deco_coral"/>
  </properties>
 </tile>
 <tile id="448">
  <properties>
   <property name="name" value="clouds/ground_tl"/>
  </properties>
 </tile>
 <tile id="449">
  <properties>
   <property name="name" value="clouds/ground_t"/>
  </properties>
 </tile>
 <tile id="450">
  <properties>
   <property name="name" value="clouds/ground_tr"/>
  </properties>
 </tile>
 <tile id="451">
  <properties>
   <property name="name" value="clouds/ground_l"/>
  </properties>
 </tile>
 <tile id="452">
  <properties>
   <property name="name" value="clouds/ground_m"/>
  </properties>
 </tile>
 <tile id="453">
  <properties>
   <property name="name" value="clouds/ground_r"/>
  </properties>
 </tile>
 <tile id="454">
  <properties>
   <property name="name" value="clouds/ground_bl"/>
  </properties>
 </tile>
 <tile id="455">
  <properties>
   <property name="name" value="clouds/ground_b"/>
  </properties>
 </tile>
 <tile id="456">
  <properties>
   <property name="name" value="clouds/ground_br"/>
  </properties>
 </tile>
 <tile id="457">
  <properties>
   <property name="name" value="clouds/ground_single"/>
  </properties>
 </tile>
 <tile id="458">
  <properties>
   <property name="name" value="clouds/ground_tlr"/>
  </properties>
 </tile>
 <tile id="459">
  <properties>
   <property name="name" value="clouds/ground_lr"/>
  </properties>
 </tile>
 <tile id="460">
  <properties>
   <property name="name" value="clouds/platform_l"/>
  </properties>
 </tile>
 <tile id="461">
  <properties>
   <property name="name" value="clouds/platform_m"/>
  </properties>
 </tile>
 <tile id="462">
  <properties>
   <property name="name" value="clouds/platform_r"/>
  </properties>
 </tile>
 <tile id="463">
  <properties>
   <property name="name" value="clouds/platform_single"/>
  </properties>
 </tile>
 <tile id="464">
  <properties>
   <property name="name" value="clouds/wall_t"/>
  </properties>
 </tile>
 <tile id="465">
  <properties>
   <property name="name" value="clouds/wall_m"/>
  </properties>
 </tile>
 <tile id="466">
  <properties>
   <property name="name" value="clouds/column_t"/>
  </properties>
 </tile>
 <tile id="467">
  <properties>
   <property name="name" value="clouds/column_m"/>
  </properties>
 </tile>
 <tile id="468">
  <properties>
   <property name="name" value="clouds/deco_bush_l"/>
  </properties>
 </tile>
 <tile id="469">
  <properties>
   <property name="name" value="clouds/deco_bush_r"/>
  </properties>
 </tile>
 <tile id="470">
  <properties>
   <property name="name" value="clouds/deco_flowers"/>
  </properties>
 </tile>
 <tile id="471">
  <properties>
   <property name="name" value="clouds/deco_tuft"/>
  </properties>
 </tile>
 <tile id="472">
  <properties>
   <property name="name" value="clouds/deco_rock"/>
  </properties>
 </tile>
 <tile id="473">
  <properties>
   <property name="name" value="clouds/deco_fence"/>
  </properties>
 </tile>
 <tile id="474">
  <properties>
   <property name="name" value="clouds/deco_sign"/>
  </properties>
 </tile>
 <tile id="512">
  <properties>
   <property name="name" value="common/pipe_top_l"/>
  </properties>
 </tile>
 <tile id="513">
  <properties>
   <property name="name" value="common/pipe_top_r"/>
  </properties>
 </tile>
 <tile id="514">
  <properties>
   <property name="name" value="common/pipe_body_l"/>
  </properties>
 </tile>
 <tile id="515">
  <properties>
   <property name="name" value="common/pipe_body_r"/>
  </properties>
 </tile>
 <tile id="516">
  <properties>
   <property name="name" value="common/spikes"/>
  </properties>
 </tile>
 <tile id="517">
  <properties>
   <property name="name" value="common/spikes_down"/>
  </properties>
 </tile>
 <tile id="518">
  <properties>
   <property name="name" value="common/lava_top"/>
  </properties>
 </tile>
 <tile id="519">
  <properties>
   <property name="name" value="common/lava_m"/>
  </properties>
 </tile>
 <tile id="520">
  <properties>
   <property name="name" value="common/water_top"/>
  </properties>
 </tile>
 <tile id="521">
  <properties>
   <property name="name" value="common/water_m"/>
  </properties>
 </tile>
</tileset>
